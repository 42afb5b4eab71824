#pragma once

#include "shop/buttons/base_button.h"

// Most of these only raise an event, so that a button and its feature can live in different scenes.
namespace game {

class MainFX;

/// Opens the gem collection, and is marked while it holds a gem that the player has not looked at.
class GemButton : public BaseButton {
public:
    inline static engine::Event<> OnGemButtonClick;

    // Authored.
    engine::Ref<engine::SceneObject> notifyIcon;

private:
    void OnClick() override { OnGemButtonClick.Raise(); }
    bool IsEnabled() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void LoadNotification();
};

/// Opens the gang, and is marked from each claimed cell until it is pressed.
class GangButton : public BaseButton {
public:
    inline static engine::Event<> OnGangButtonClick;

    // Authored.
    engine::Ref<engine::SceneObject> notificationObject;

private:
    void OnClick() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnRoomClaimed();
};

class MapButton : public BaseButton {
public:
    inline static engine::Event<> OnMapButtonClick;

private:
    void OnClick() override { OnMapButtonClick.Raise(); }
    void Subscribe() override {}
    void Unsubscribe() override {}
};

class SkinBannerButton : public RemoteButton {
public:
    inline static engine::Event<> OnSkinBannerButtonClick;

private:
    void OnClick() override { OnSkinBannerButtonClick.Raise(); }
};

/// Starts a mail to the address in its remote record's description.
class ContactUsButton : public RemoteButton {
public:
    // Authored.
    engine::Ref<MainFX> clickFx;

private:
    void OnClick() override;
};

}  // namespace game
