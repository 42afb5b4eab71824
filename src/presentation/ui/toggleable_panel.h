#pragma once

#include <functional>

#include "engine/tween/ease.h"
#include "engine/world/component.h"

namespace engine {
class Button;
}

namespace game {

/// A window that is shown and hidden, with or without animation and with or without telling anybody.
class ToggleablePanel : public engine::Component {
public:
    /// Raised at both ends of every notified transition of every panel that has started.
    inline static engine::Event<bool, ToggleablePanel&> OnPanelStateChanged;

    // Authored.
    /// Switched with the panel. Make it a child: on its own object the component would switch itself off.
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::Button> closeButton;
    float showDuration = 0.35f;
    float hideDuration = 0.35f;
    float showAlpha = 0.4f;  ///< Of a popup's overlay.
    float delay = 0;         ///< For SetActivityWithDelay.
    engine::Ease showEase = engine::Ease::OutBack;
    engine::Ease hideEase = engine::Ease::InBack;
    engine::Event<> onWillShow, onDidShow, onWillHide, onDidHide;
    bool hideOnAwake = true;
    bool showPanelAlways = false;
    /// Counts towards "any panel open". Such a panel must never be hidden silently, or the flag sticks.
    bool invokeCriticalPanel = false;

    bool InvokeCriticalPanel() const { return invokeCriticalPanel; }
    /// Changes as a transition begins.
    bool IsShowing() const { return _isShowing; }

    // A class that overrides one form keeps the other with `using ToggleablePanel::Show;`.
    virtual void Show(bool animated, bool withoutNotify) = 0;
    virtual void Hide(bool animated, bool withoutNotify) = 0;
    /// Animated and notified, unless it is showing already.
    virtual void Show();
    virtual void Hide();
    virtual bool IsPanelActive() const;

    /// Acts only on a change.
    void SetActivity(bool state, bool animated = true, bool withoutNotify = false);
    void ForceSetActivity(bool state, bool animated = true, bool withoutNotify = false);
    /// Switches after `delay`, then calls back. On an inactive object it does neither.
    void SetActivityWithDelay(bool state, bool animated = true, bool withoutNotify = false,
                              std::function<void()> onStart = {});

    void CloseButtonClick();
    void SetDurations(float duration) { showDuration = hideDuration = duration; }
    void HidePanelActivity();
    void InvokeShow() { OnPanelStateChanged.Raise(true, *this); }
    void InvokeHide() { OnPanelStateChanged.Raise(false, *this); }

protected:
    void OnCreate() override;
    void OnStart() override;

    void SetIsShowing(bool isShowing) { _isShowing = isShowing; }
    static void Notify(const engine::Event<>& event, bool withoutNotify);

private:
    engine::Routine SwitchAfterDelay(bool state, bool animated, bool withoutNotify, std::function<void()> onStart);

    bool _isShowing = false;
};

}  // namespace game
