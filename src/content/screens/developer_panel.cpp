#include "content/screens/developer_panel.h"

#include "engine/world/template.h"
#include "firstplay/devtools/hack.h"
#include "presentation/panels/frame_rate_overlay.h"
#include "presentation/panels/log_console.h"
#include "presentation/panels/panel_listeners.h"

namespace content {
namespace {

namespace align = kit::align;
using palette::kDarkGrey;

constexpr engine::Vector2 kWindowSize{500, 820};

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
    const auto lines = kit::PlainText(window, "Lines", "", game::EditorPanel::kStartFontSize)
                           .Stretch({kit::kGap, kit::kGap, kit::kGap, 72})
                           .Tint(palette::kCream);
    lines->style.alignment = align::kTopLeft;
    lines->style.wrap = true;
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
    ok->onClick.AddAuthored(&notice.Object(),
                            [object = engine::Ref<engine::SceneObject>(notice.Object())] { object->SetActive(false); });
    notice.Object().SetActive(false);
    canvas.Add<game::HackListener>().panel = notice;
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
    window.close->onClick.AddAuthored(&panel, [&panel] { panel.CloseButtonTapped(); });

    panel.releaseBuildText =
        kit::PlainText(window.body, "ReleaseBuild", "", kit::kCaption).AcrossTop(24).Tint(kDarkGrey);
    const auto scroll =
        kit::ScrollColumn(kit::Group(window.body, "ToolsArea").Stretch({0, 0, 32, 0}), "Tools", kit::kGap);
    kit::Scrollbar(*scroll);
    panel.list = scroll;

    panel.logConsole = console;
    AddHackNotice(canvas);
    return {panel, scroll.content};
}

}  // namespace content
