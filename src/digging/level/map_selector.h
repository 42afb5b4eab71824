#pragma once

#include <array>
#include <vector>

#include "engine/render/material.h"
#include "presentation/ui/popup.h"

namespace engine {
class Label;
}

namespace game {

/// One prison on the map.
class MapSelection : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Transform> pinPoint;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Label> percentageText;
    engine::Ref<engine::Label> mapNameText;
    engine::Ref<engine::SceneObject> completeObject;
    /// For the name: unlocked, locked.
    std::array<engine::MaterialPtr, 2> materials;

    void Init(bool isUnlocked, bool isCompleted, float percentage);
    void SetProgress(float percentage);
};

/// The map of the prisons and how far each is dug. It also shows itself on the way from one to the next.
class MapSelector : public Popup {
public:
    /// The map is closing after an unlock, so the level may change.
    inline static engine::Event<> OnWillHide;

    // Authored.
    std::vector<engine::Ref<MapSelection>> mapSelections;
    engine::Ref<engine::Transform> pin;
    /// Grows in when a prison is unlocked.
    engine::Ref<engine::Transform> item;
    /// Grows in with it, to say which prison the player broke out of; hidden otherwise.
    engine::Ref<engine::Transform> breakout;
    engine::Ref<engine::Label> breakoutText;

    void SetProgress(int level, float percentage);
    void LoadProgress();
    /// Shows the dig as it stands.
    void OnMapButtonClick();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransitionStart();
    void PlayCompleteEffect();
    /// The prisons up to the one broken out of are escaped. Every unlock resets the dig, so after the last prison the
    /// saved progress alone would show it new.
    void ShowBreakout();

    /// The prison the player broke out of, while the map shows it; -1 otherwise.
    int _escapedFrom = -1;
};

}  // namespace game
