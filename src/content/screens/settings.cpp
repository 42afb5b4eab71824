/*
 * Builds the settings popup and the graphics presets it switches between. The popup is a column of
 * cards: three with a switch for an option, one with two quality buttons, and a footer that shows
 * the version and has room for more buttons. The switches and buttons carry components that know
 * their option or quality, so the panel itself only opens and closes. The presets live in a
 * QualityHandler, which is added separately to an object of the caller's choice.
 */
#include "content/screens/settings.h"

#include "content/screens/panels.h"
#include "content/templates/effects.h"
#include "engine/render/quality.h"
#include "presentation/scene/quality_handler.h"
#include "presentation/settings/app_version_text_setter.h"
#include "presentation/settings/quality_setting_button.h"
#include "presentation/settings/setting_option.h"

namespace content {
namespace {

using game::QualityHandler;
using game::SettingOptionType;
namespace align = kit::align;

/// A card with an icon and a name; the controls that are added to it line up at its right.
kit::Node AddLine(kit::Node list, const std::string& title, std::string_view icon) {
    const auto card = kit::Card(list, title).Height(76);
    const auto row = kit::Row(card, "Line", kit::kSmall).Stretch({12, 12, 0, kit::kTight});
    kit::Icon(row, icon, 44);
    // The flexible title takes the spare width and so pushes every control added after it to the
    // right end of the row.
    kit::PlainText(row, "Title", title, 26).Align(align::kLeft).Flex();
    return row;
}

void AddOption(kit::Node list, const std::string& title, std::string_view icon, SettingOptionType type) {
    const auto toggle = kit::Switch(AddLine(list, title, icon), title + "Switch");
    // The option sits on the switch's own object and uses it twice: as the button that it listens
    // to and, through the activity pack, as the look that shows on or off.
    auto& option = toggle.Add<game::SettingOption>();
    option.button = toggle;
    option.settingOptionType = type;
    option.activityPack.objectToggles = {panels::SwitchToggle(toggle)};
}

void AddQualityChoice(kit::Node line, const std::string& title, int quality) {
    const auto button = kit::TextButton(line, title + "Quality", title).Size(88, 52).Pivot(align::kCenter);
    button.label->style.size = kit::kBody;
    auto& choice = button.Add<game::QualitySettingButton>();
    // The value must be one of QualityHandler's levels, as it is all that tells the two buttons
    // apart for the handler.
    choice.qualityType = quality;
    choice.button = button;
    // The colours are a toggle of their own, apart from the effects below, which belong to the
    // moment of selection.
    choice.toggle = panels::ButtonColors(*button);
    choice.selectEffect.effects = {effects::Punch(button.label), effects::Sound(button, "button")};
}

}  // namespace

kit::Widget<game::SettingsPanel, SettingsParts> AddSettings(kit::Node canvas) {
    const auto popup = panels::Popup<game::SettingsPanel>(canvas, "Settings", "Settings", {460, 504});
    popup->invokeCriticalPanel = true;
    // The name sets this button apart from the close buttons of other popups when objects are
    // looked up by name.
    popup.close.Object().SetName("CloseSettings");
    popup.close->onClick.AddAuthored(&*popup, &game::SettingsPanel::CloseButtonTapped);

    // The four cards of 76 take 304 of the height; the flexible footer gets what remains after the
    // gaps.
    const auto list = kit::Column(popup.body, "Options").Stretch().StretchChildren();
    AddOption(list, "Music", "music", SettingOptionType::Music);
    AddOption(list, "Sound", "sound", SettingOptionType::Audio);
    AddOption(list, "Vibration", "vibration", SettingOptionType::Vibration);
    const kit::Node graphics = AddLine(list, "Graphics", "sparkles");
    AddQualityChoice(graphics, "Low", QualityHandler::kLow);
    AddQualityChoice(graphics, "High", QualityHandler::kHigh);

    const auto footer = kit::Row(list, "Footer").Flex();
    const auto version = kit::PlainText(footer, "Version", "", kit::kCaption).Tint(palette::kBrown).Flex();
    version.Add<game::AppVersionTextSetter>().versionText = version;
    // The footer is returned with the panel so that the caller can add buttons beside the version,
    // whose flexible text keeps them at the right.
    return {*popup, {footer}};
}

void AddQualityHandler(engine::SceneObject& object) {
    using engine::QualitySettings;
    auto& handler = object.AddComponent<QualityHandler>();
    // Designated initialisers must follow the order in which the fields are declared, so a new
    // field has to go in its place. Both presets keep vSyncCount at 1; the low one differs in the
    // other four fields.
    handler.highSettings = {
        .qualityLevel = QualitySettings::kHighLevel, .shadows = 2, .anisoFiltering = 1, .lodBias = 1, .vSyncCount = 1};
    // Hard shadows stay: without them nothing seems to stand on the ground.
    handler.lowSettings = {.qualityLevel = QualitySettings::kLowLevel,
                           .shadows = 1,
                           .anisoFiltering = 0,
                           .lodBias = 0.6f,
                           .vSyncCount = 1};
}

}  // namespace content
