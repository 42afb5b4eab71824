#pragma once

#include <vector>

#include "engine/world/component.h"

namespace game {

class GameStateListener;

/// A marker that only selected members show, or only everybody else.
class GangIndicator : public engine::Component {
public:
    // Authored.
    bool activeOnMemberActive = false;

    void SetActive(bool state);
};

/// Switches the gang markers below it.
class GangIndicatorController : public engine::Component {
public:
    std::vector<engine::Ref<GangIndicator>> gangIndicators;

    bool IsActive() const { return _isActive; }

    void Init();
    void SetActivity(bool state);

private:
    bool _isActive = false;
};

/// Something that a follower shows while the player mops.
class MoppingIndicator : public engine::Component {
public:
    void SetActive(bool state);
};

/// Shows the mopping indicators below it while it is active and its listener holds.
class MoppingIndicatorController : public engine::Component {
public:
    engine::Event<bool> onMoppingStateChanged;

    // Authored.
    engine::Ref<GameStateListener> mopListener;

    std::vector<engine::Ref<MoppingIndicator>> moppingIndicators;

    bool IsActive() const { return _isActive; }

    void Init();
    void SetActivity(bool state);
    void LoadActivity();

private:
    void OnDestroy() override;
    void OnStateUpdated() { LoadActivity(); }

    bool _isActive = false;
};

}  // namespace game
