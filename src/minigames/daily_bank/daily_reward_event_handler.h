#pragma once

#include <string_view>

#include "engine/world/component.h"

namespace game {

/// Sends the money bank's analytics: the panel shown and skipped, claims, and the HUD button shown and pressed.
class DailyRewardEventHandler : public engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    void OnPanelShow();
    void OnPanelHide(bool claimed);
    void OnClaimed();
    void OnButtonShow();
    void OnButtonClick();

    static void Send(std::string_view day, std::string_view ending);
};

}  // namespace game
