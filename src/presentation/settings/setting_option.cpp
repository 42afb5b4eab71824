/*
 * Shows one saved on/off setting and flips it at each click. The setting's type picks a getter and
 * a setter of PersistManager, and the rest of the code works through that pair. Nothing is read or
 * clickable until PersistManager announces that it is initialized.
 */
#include "presentation/settings/setting_option.h"

#include <stdexcept>

#include "engine/ui/button.h"
#include "foundation/saving/persist_manager.h"
#include "presentation/audio/sound_manager.h"

namespace game {
namespace {

struct Option {
    bool (PersistManager::*get)() const;
    void (PersistManager::*set)(bool);

    // The leading `*` binds tighter than `.*`, so the manager is dereferenced before the member
    // pointer is applied. The outer brackets are needed because a call binds tighter still.
    bool IsOn() const { return (*PersistManager::Instance().*get)(); }
    void Flip() const { (*PersistManager::Instance().*set)(!IsOn()); }
};

Option OptionOf(SettingOptionType type) {
    switch (type) {
        case SettingOptionType::Music: return {&PersistManager::MusicEnabled, &PersistManager::SetMusicEnabled};
        case SettingOptionType::Audio: return {&PersistManager::SoundsEnabled, &PersistManager::SetSoundsEnabled};
        case SettingOptionType::Vibration: return {&PersistManager::HapticsEnabled, &PersistManager::SetHapticsEnabled};
    }
    // Reached only by a value outside the cases above.
    throw std::out_of_range("There is no such setting option.");
}

}  // namespace

void SettingOption::OnStart() { PersistManager::OnInitialized.Add(this, &SettingOption::Init); }

void SettingOption::OnDestroy() {
    if (button) button->onClick.Remove(this, &SettingOption::OnButtonClicked);
}

void SettingOption::Init() {
    // Runs once, so the click listener is not added twice.
    PersistManager::OnInitialized.Remove(this, &SettingOption::Init);
    LoadActivity();
    button->onClick.Add(this, &SettingOption::OnButtonClicked);
}

void SettingOption::LoadActivity() { activityPack.SetEnabled(OptionOf(settingOptionType).IsOn()); }

void SettingOption::OnButtonClicked() {
    SoundManager::Instance()->PlaySound("button");
    OptionOf(settingOptionType).Flip();
    // Read back after the flip, so the switch shows the stored value.
    LoadActivity();
}

}  // namespace game
