/*
 * Builds the developers' window and what it can switch: a log console, a frame-rate pill and a
 * notice for the level hack. All of them are siblings on one canvas, so they can show while the
 * window is closed. What is made later is drawn on top, which puts the log and the pill under the
 * window and the notice over it. The caller gets the panel and an empty column, which is filled
 * later with the features' tools.
 */
#include "content/screens/developer_panel.h"

#include "engine/world/template.h"
#include "firstplay/devtools/hack.h"
#include "presentation/panels/frame_rate_overlay.h"
#include "presentation/panels/log_console.h"
#include "presentation/panels/panel_listeners.h"
#include "presentation/widgets/text_clipboard.h"

namespace content {
namespace {

namespace align = kit::align;
using palette::kDarkGrey;

constexpr engine::Vector2 kWindowSize{500, 820};

// The toggle handler goes on the canvas because the pill starts hidden, and a component on a
// hidden object would be inactive with it.
void AddFrameRateOverlay(kit::Node canvas) {
    const auto pill = kit::Pill(canvas, "FrameRate").Size(200, 32).At(align::kLeft, {96, 0}).Hidden();
    auto& overlay = pill.Add<game::FrameRateOverlay>();
    overlay.text = kit::Text(pill, "Label", "", kit::kCaption).Stretch();
    canvas.Add<game::FrameRateOverlayToggleHandler>().overlay = overlay;
}

/// The log's last lines over the game, behind a small button at the left edge.
game::LogConsole& AddLogConsole(kit::Node canvas) {
    auto& console = canvas.Add<game::LogConsole>();
    console.dontDestroy = false;  // The canvas lasts with the interface.
    const auto open = kit::TextButton(canvas, "LogButton", "Log", palette::kNavy)
                          .Size(96, kit::kTouchSize)
                          .At(align::kLeft, {kit::kSmall + 48, -120})
                          .Hidden();
    open.label->style.size = kit::kCaption;
    console.popupButton = open;

    const auto window = kit::Panel(canvas, "LogWindow", kDarkGrey).Stretch({kit::kGap, kit::kGap, 120, 200}).Hidden();
    console.window = window;
    // The 72 left free at the foot makes room for the 52 high Close button and its margin.
    const auto lines = kit::PlainText(window, "Lines", "", game::EditorPanel::kStartFontSize)
                           .Stretch({kit::kGap, kit::kGap, kit::kGap, 72})
                           .Tint(palette::kCream);
    lines->style.alignment = align::kTopLeft;
    lines->style.wrap = true;
    // Log lines can contain angle brackets, which rich text would read as tags such as
    // <icon=money>.
    lines->style.rich = false;
    console.lines = lines;
    const auto close =
        kit::TextButton(window, "CloseLog", "Close", palette::kBlue).Size(160, 52).At(align::kBottom, {0, kit::kSmall});
    close.label->style.size = kit::kBody;
    console.closeButton = close;
    return console;
}

/// What the developers' level hack shows: a note that stays until it is tapped away.
void AddHackNotice(kit::Node canvas) {
    const auto notice = kit::Card(canvas, "HackNotice", palette::kYellow).Size(360, 120).At(align::kTop, {0, -180});
    kit::PlainText(notice, "Text", "Level hack on: timing bars show their test point", kit::kCaption)
        .Width(320)
        .At(align::kTop, {0, -kit::kGap});
    const auto ok = kit::TextButton(notice, "HackNoticeOk", "OK", palette::kGreen)
                        .Size(120, kit::kTouchSize)
                        .At(align::kBottom, {0, kit::kSmall});
    // The handler keeps its own reference to the object, because `notice` is a local that is gone
    // by the time of the tap.
    ok->onClick.AddAuthored(&notice.Object(),
                            [object = engine::Ref<engine::SceneObject>(notice.Object())] { object->SetActive(false); });
    notice.Object().SetActive(false);
    // The listener stays on the canvas, as the notice is inactive until the listener shows it.
    canvas.Add<game::HackListener>().panel = notice;
}

// Builds one id row from the template, with the whole card as the button. Name and value take 24
// each of the 60 height, which leaves 12 for the margins above and below.
void BuildIdRow(engine::SceneObject& root) {
    kit::Node(root).Rect().SetHeight(60);
    const auto card = kit::Card(root, "Copy").Stretch();
    // The card is a picture, and it has to catch the finger for the button that is added to it.
    card->blocksTouches = true;

    auto& row = root.AddComponent<game::TextClipboardHandler>();
    row.button = card.Add<engine::Button>();
    row.descriptionText = kit::PlainText(card, "Name", "", kit::kCaption).AcrossTop(24, kit::kTight, 12);
    row.valueText = kit::PlainText(card, "Value", "", 16).Tint(palette::kBlue).AcrossBottom(24, kit::kSmall, 12);
    // An id is shown exactly as it is, even if it holds characters that look like a tag.
    row.valueText->style.rich = false;
}

/// What this device is: its ids, which a tap copies, and its frame rate.
void AddDevice(kit::Node list, game::EditorPanel& panel) {
    const auto root = kit::Column(list, "Group_Device", kit::kSmall).StretchChildren();
    const auto heading = kit::Row(root, "Heading", kit::kSmall).Align(align::kLeft);
    kit::Icon(heading, "pin", 32);
    kit::Text(heading, "Title", "This device (tap to copy)", kit::kBody);

    const auto frameRate = kit::TextButton(root, "FrameRateButton", "Frame rate", palette::kPurple).Height(52);
    frameRate.label->style.size = kit::kCaption;
    frameRate->onClick.AddAuthored(&panel, &game::EditorPanel::ToggleFrameRateOverlay);

    const auto ids = kit::Column(root, "DeviceIds").StretchChildren();
    // No rows are made here. This controller gets the template and the column to put them in, and
    // the custom controller below is given this one to work through.
    auto& rows = ids.Add<game::TextClipboardController>();
    rows.textClipboardHandlerTemplate = engine::Template::Define("DeviceId", BuildIdRow);
    rows.parent = ids;
    ids.Add<game::CustomTextClipboardController>().textClipboardController = rows;
}

}  // namespace

DeveloperPanel AddDeveloperPanel(kit::Node canvas) {
    // Under the panel, which covers the screen while it is open.
    game::LogConsole& console = AddLogConsole(canvas);
    AddFrameRateOverlay(canvas);
    const auto window = kit::Popup(canvas, "DeveloperPanel", "Developer", kWindowSize, kDarkGrey).Hidden();
    auto& panel = window.Add<game::EditorPanel>();
    panel.background = window.content;
    window.close.Object().SetName("CloseDeveloper");
    // Capturing `panel` by reference binds to the component and not to this function's local name,
    // so the handler stays valid for as long as the panel lives.
    window.close->onClick.AddAuthored(&panel, [&panel] { panel.CloseButtonTapped(); });

    panel.releaseBuildText =
        kit::PlainText(window.body, "ReleaseBuild", "", kit::kCaption).AcrossTop(24).Tint(kDarkGrey);
    // The list starts 32 below the top of the body, which clears the 24 high release text and
    // leaves a gap of 8.
    const auto scroll =
        kit::ScrollColumn(kit::Group(window.body, "ToolsArea").Stretch({0, 0, 32, 0}), "Tools", kit::kGap);
    kit::Scrollbar(*scroll);
    panel.list = scroll;
    // The features' tools come first, once they are built.
    const auto tools = kit::Column(scroll.content, "Groups", kit::kGap).StretchChildren();
    AddDevice(scroll.content, panel);

    panel.logConsole = console;
    // Made last so that it is drawn over the window: the level hack is switched on from a tool
    // inside the open panel, which would otherwise cover the notice.
    AddHackNotice(canvas);
    return {panel, tools};
}

}  // namespace content
