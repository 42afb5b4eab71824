#pragma once

#include "engine/world/component.h"
#include "presentation/panels/setting_option_type.h"
#include "presentation/ui/toggles.h"

namespace game {

/// A switch for one of the player's options.
class SettingOption : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Button> button;
    SettingOptionType settingOptionType = SettingOptionType::Music;
    ToggleStarterPack activityPack;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Init();
    void LoadActivity();
    void OnButtonClicked();
};

}  // namespace game
