#pragma once

#include <vector>

#include "presentation/buttons/remote_button.h"

namespace game {

class GameStateListener;
class RemoteGameStateListener;

/// What a feature button shows, and under which conditions.
class BaseButtonRefs : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::SceneObject> reference;
    engine::Ref<GameStateListener> gameStateListener;
    engine::Ref<RemoteGameStateListener> gameStateListenerRemote;
};

/// A remote button whose face follows the game's flags. List it in a BaseButtonContainer, which keeps it up to date.
class BaseButton : public RemoteButton {
public:
    // Authored.
    engine::Ref<BaseButtonRefs> refs;

    virtual void UpdateState();
    void LoadBothListeners();
    void SetActivity(bool state);
    void DestroyThis();

protected:
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    void OnEnable() override;
    void OnDisable() override { Unsubscribe(); }
};

/// Refreshes its buttons whenever a flag changes.
class BaseButtonContainer : public engine::Component {
public:
    // Authored.
    std::vector<engine::Ref<BaseButton>> iapShopButtons;

    void UpdateStates();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
