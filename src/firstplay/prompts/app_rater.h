#pragma once

#include <string>
#include <vector>

#include "foundation/core/singleton.h"
#include "foundation/saving/save_data.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class IdInvokeListener;
class RemoteGameStateListener;
class TimerElement;
class ToggleablePanel;
struct AppRatingData;

/// Asks once per install for a rating, after a stretch of play or at one of the remote list's moments, and only while
/// the remote condition holds.
class AppRater : public KelvoStudio::Singleton<AppRater>, public ISaveData {
public:
    // Authored.
    engine::Ref<ToggleablePanel> panel;
    engine::Ref<TimerElement> callTimer;
    engine::Ref<IdInvokeListener> actionListener;
    engine::Ref<engine::Button> successButton;
    std::vector<engine::Ref<engine::Button>> failButtons;
    engine::Ref<RemoteGameStateListener> activityListener;
    std::vector<engine::Ref<engine::Label>> texts;

    static const AppRatingData& Data();

    /// Not asked yet, and both the remote section and the services' rating are on.
    bool CanShow() const;
    bool IsShowed() const { return _isShowed; }
    void TryShowAppRater();
    void ShowPanel();
    /// The store's own review form.
    void ShowNativePanel();

    std::string DataKey() const override { return "AppRater"; }
    void SaveData() override;
    void LoadData() override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnActivityUpdated(bool isActive);
    void OnAction(const std::string& id);
    void StopListening();
    void WireButtons(bool wire);
    void OnSuccess();
    void OnFail();

    bool _isShowed = false;
    bool _buttonsWired = false;
};

}  // namespace game
