/*
 * Builds two sets of plain views in code: the splash and offline views of the services SDK, and
 * the dialog that stands in for a system one. Each SDK view is a component on an outer object that
 * is given the panel below it. The dialog is laid out from its content: title, message, then one
 * control for each button, and each press goes back to the dialog by the button's name.
 */
#include "content/screens/services_views.h"

#include "content/art/ui_kit.h"
#include "platform/device/system_dialog.h"
#include "services_sdk/ui/offline_view.h"
#include "services_sdk/ui/orbisk_splash_view.h"
#include "services_sdk/ui/orbisk_ui.h"

namespace content {
namespace {

using namespace palette;
using kit::Node;
using platform::DialogButton;
namespace align = engine::align;

constexpr float kDialogWidth = 400;
/// A longer message scrolls.
constexpr float kTallestMessage = 380;

/// A ringed planet with one moon.
void AddEmblem(Node parent) {
    // The parts are stacked from back to front, so their order matters. The navy disc of 192 over
    // the cream one of 210 leaves a ring 9 wide. The moon at (71, 71) is about 100 from the
    // centre, which puts it on that ring, between the radii 96 and 105.
    const auto emblem = kit::Group(parent, "Emblem").At(align::kCenter, {0, 90}).Size(220);
    kit::Picture(emblem, "Glow", shapes::Glow(), kBlue.WithAlpha(0.45f)).Size(420);
    kit::Picture(emblem, "Orbit", shapes::Circle(), kCream).Size(210);
    kit::Picture(emblem, "Space", shapes::Circle(), kNavy).Size(192);
    kit::Picture(emblem, "Planet", shapes::Circle(), kBlue).Size(120);
    kit::Picture(emblem, "Shine", shapes::Circle(), kWhite.WithAlpha(0.35f)).Size(36).At(align::kCenter, {-22, 24});
    kit::Picture(emblem, "Moon", shapes::Circle(), kOrange).Size(48).At(align::kCenter, {71, 71});
}

void AddSplashView(Node canvas) {
    const auto object = kit::Group(canvas, "SplashView");
    const auto panel = kit::Dimmer(object, "Panel").Tint(kNightSky).Hidden();
    AddEmblem(panel);
    kit::Text(panel, "Name", "ORBISK", kit::kHero).At(align::kCenter, {0, -80});
    // The component sits on the outer object, not on the panel, so it stays active while the panel
    // is hidden.
    object.Add<OrbiskSDK::OrbiskSplashView>().panel = panel;
}

void AddOfflineView(Node canvas) {
    const auto object = kit::Group(canvas, "OfflineView");
    const auto panel = kit::Dimmer(object, "Panel", 0.85f);
    const auto window = kit::Panel(panel, "Window").Size(440, 420);

    auto& view = object.Add<OrbiskSDK::OfflineView>();
    view.panel = panel;
    view.icon = kit::Icon(window, "📡", 120).At(align::kTop, {0, -kit::kWide});
    // Title and message are created empty and handed to the view, which holds them for its own
    // texts.
    view.txtTitle = kit::PlainText(window, "Title", "", kit::kTitle).Width(400).At(align::kCenter, {0, 30});
    view.txtMessage = kit::Paragraph(window, "Message", "", 380).Height(70).At(align::kCenter, {0, -36});
    const auto retry = kit::TextButton(window, "RetryButton", "Try again").At(align::kBottom, {0, kit::kHuge});
    retry->onClick.AddAuthored(&view, &OrbiskSDK::OfflineView::OnTryAgainClick);
}

void AddDialogMessage(Node window, const std::string& message) {
    const auto frame = kit::Group(window, "Frame").At(align::kCenter);
    const auto scroll = kit::ScrollColumn(frame, "Scroll");
    const auto text = kit::Verbatim(kit::Paragraph(scroll.content, "Message", message, kDialogWidth));
    // The frame can be sized only once the text exists, as its height follows the text's preferred
    // height. A text 100 high gets 100 plus the small gap; one 900 high gets 380 and scrolls
    // inside the frame.
    frame.Size(kDialogWidth, std::min(text->PreferredSize().y + kit::kSmall, kTallestMessage));
}

engine::Button& AddLink(Node window, const DialogButton& link) {
    // The touch area is as wide as the dialog and kTouchSize high, so the link can be hit beside
    // its words too.
    const auto area = kit::TouchArea(window, link.name).At(align::kCenter).Size(kDialogWidth, kit::kTouchSize);
    kit::Verbatim(kit::PlainText(area, "Label", link.label)).Width(kDialogWidth).Tint(kBlue.Shaded(0.8f));
    return area.Add<engine::Button>();
}

engine::Button& AddAnswer(Node window, const DialogButton& answer, bool isSuggested) {
    const auto button = kit::TextButton(window, answer.name, answer.label, isSuggested ? kBlue : kConcreteDark);
    // The label comes from the dialog's content, not from this code, so it is marked verbatim, as
    // are the title, the message and the links.
    kit::Verbatim(button.label);
    return *button.Width(300);
}

}  // namespace

void BuildServicesViews(engine::SceneObject& root) {
    root.AddComponent<OrbiskSDK::OrbiskUI>();
    const auto canvas = kit::ScreenCanvas(root.AddChild("Canvas"), OrbiskSDK::OrbiskUI::kSortingOrder);
    AddSplashView(canvas);
    AddOfflineView(canvas);
}

void BuildSystemDialog(platform::SystemDialog& dialog) {
    const platform::DialogContent& content = dialog.Content();
    const auto canvas = kit::ScreenCanvas(dialog.GetObject(), platform::SystemDialog::kSortingOrder);
    kit::Dimmer(canvas, "Dimmer");
    const auto window = kit::Column(canvas, "Window", kit::kSmall).Pad(kit::kWide + kit::kSmall);
    // The ground is added first, so that it lies behind the rest, and is freed from the column, so
    // that it stretches over the whole window and does not take a place in the list.
    kit::Panel(window, "Ground", kWhite).Free().Stretch();
    kit::Verbatim(kit::PlainText(window, "Title", content.title, kit::kLarge)).Width(kDialogWidth);
    AddDialogMessage(window, content.message);

    bool hasAnswer = false;
    for (const DialogButton& choice : content.buttons) {
        const bool isLink = choice.kind == DialogButton::Kind::Link;
        engine::Button& button =
            isLink ? AddLink(window, choice) : AddAnswer(window, choice, !std::exchange(hasAnswer, true));
        // The name is copied into the handler, so a press does not depend on the loop's `choice`.
        // The dialog is held by reference and must outlive its buttons' presses.
        button.onClick.AddAuthored(&dialog, [&dialog, name = choice.name] { dialog.Press(name); });
    }
}

}  // namespace content
