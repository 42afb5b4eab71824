/*
 * Saves a quality setting when clicked and shows whether it is the saved one. OnClick leaves the
 * toggle alone: LoadState sets it, on enabling and when the settings event is raised.
 */
#include "presentation/settings/quality_setting_button.h"

#include "engine/ui/button.h"
#include "foundation/saving/persist_manager.h"
#include "presentation/scene/quality_handler.h"

namespace game {

void QualitySettingButton::OnStart() {
    // Held until destruction, so changes are also heard while the button is disabled.
    QualityHandler::OnSettingsChanged.Add(this, &QualitySettingButton::LoadState);
    button->onClick.Add(this, &QualitySettingButton::OnClick);
}

void QualitySettingButton::OnDestroy() {
    QualityHandler::OnSettingsChanged.Remove(this, &QualitySettingButton::LoadState);
}

void QualitySettingButton::LoadState() {
    toggle.SetEnabled(PersistManager::Instance()->QualitySetting() == qualityType);
}

void QualitySettingButton::OnClick() {
    PersistManager::Instance()->SetQualitySetting(qualityType);
    selectEffect.SetActivity(true);
}

}  // namespace game
