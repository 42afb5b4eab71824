#include "content/screens/developer_panel.h"

#include "content/screens/tuning_sliders.h"
#include "engine/world/template.h"
#include "presentation/panels/frame_rate_overlay.h"
#include "presentation/panels/panel_listeners.h"
#include "presentation/widgets/text_clipboard.h"

namespace content {
namespace {

namespace align = kit::align;

void AddFrameRateOverlay(kit::Node canvas) {
    const auto pill = kit::Pill(canvas, "FrameRate").Size(200, 32).At(align::kLeft, {96, 0}).Hidden();
    auto& overlay = pill.Add<game::FrameRateOverlay>();
    overlay.text = kit::Text(pill, "Label", "", kit::kCaption).Stretch();
    canvas.Add<game::FrameRateOverlayToggleHandler>().overlay = overlay;
}

void BuildIdRow(engine::SceneObject& root) {
    kit::Node(root).Rect().SetHeight(60);
    const auto card = kit::Card(root, "Copy").Stretch();
    card->blocksTouches = true;

    auto& row = root.AddComponent<game::TextClipboardHandler>();
    row.button = card.Add<engine::Button>();
    row.descriptionText = kit::PlainText(card, "Name", "", kit::kCaption).AcrossTop(24, kit::kTight, 12);
    row.valueText = kit::PlainText(card, "Value", "", 16).Tint(palette::kBlue).AcrossBottom(24, kit::kSmall, 12);
    row.valueText->style.rich = false;
}

void AddDeviceIds(kit::Node list) {
    const auto ids = kit::Column(list, "DeviceIds").StretchChildren();
    auto& rows = ids.Add<game::TextClipboardController>();
    rows.textClipboardHandlerTemplate = engine::Template::Define("DeviceId", BuildIdRow);
    rows.parent = ids;
    ids.Add<game::CustomTextClipboardController>().textClipboardController = rows;
}

}  // namespace

game::EditorPanel& AddDeveloperPanel(kit::Node canvas) {
    const auto window = kit::Popup(canvas, "DeveloperPanel", "Developer", {480, 720}, palette::kDarkGrey).Hidden();
    auto& panel = window.Add<game::EditorPanel>();
    window.close.Object().SetName("CloseDeveloper");
    window.close->onClick.AddAuthored(&panel, [&panel] { panel.listener->EditorPanelCloseButtonTapped(panel); });

    const auto list = kit::ScrollColumn(window.body, "Tools").content;
    kit::TextButton(list, "FrameRateButton", "Frame rate", palette::kBlue)
        ->onClick.AddAuthored(&panel, &game::EditorPanel::ToggleFrameRateOverlay);
    AddTuningSliders(list);
    AddDeviceIds(list);

    AddFrameRateOverlay(canvas);
    return panel;
}

}  // namespace content
