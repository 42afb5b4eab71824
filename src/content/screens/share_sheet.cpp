/*
 * Lays out the sheet that stands in for a phone's share dialog. From top to bottom it shows a
 * notice, the subject, the message and two buttons, all built from the sheet's content. The view
 * keeps the outcome: the buttons only call its Send or Cancel.
 */
#include "content/screens/share_sheet.h"

#include "content/art/ui_kit.h"
#include "platform/share/share_sheet_view.h"

namespace content {
namespace {

using namespace palette;
namespace align = engine::align;

constexpr float kSheetWidth = 420;

}  // namespace

void BuildShareSheet(platform::ShareSheetView& sheet) {
    const platform::ShareContent& content = sheet.Content();
    const auto canvas = kit::ScreenCanvas(sheet.GetObject(), platform::ShareSheetView::kSortingOrder);
    kit::Dimmer(canvas, "Dimmer");

    // Like a phone's own sheet, it rises from the foot of the screen.
    const auto window = kit::Column(canvas, "Window", kit::kGap).Pad(kit::kWide).At(align::kBottom, {0, kit::kWide});
    // Freed from the column and added first, the ground stretches behind the whole window,
    // whatever height the column comes to.
    kit::Panel(window, "Ground", kWhite).Free().Stretch();
    const auto notice = kit::Card(window, "NoticeStrip", kYellow).Size(kSheetWidth, 56);
    kit::PlainText(notice, "Notice", platform::ShareSheetView::kNotice, kit::kBody).Width(kSheetWidth - kit::kGap);
    kit::Verbatim(kit::PlainText(window, "Subject", content.subject, kit::kLarge)).Width(kSheetWidth);

    const auto message = kit::Well(window, "MessageWell").Size(kSheetWidth, 112);
    // The text is narrower than its well by one gap on each side. Subject and message come from
    // the content and are marked verbatim, unlike the send button's label, whose icon tag must be
    // read as markup.
    kit::Verbatim(kit::Paragraph(message, "Message", content.text, kSheetWidth - 2 * kit::kGap, kit::kCaption));

    const auto send = kit::TextButton(window, "SendButton", "<icon=mail> Send", kGreen).Width(300);
    send->onClick.AddAuthored(&sheet, &platform::ShareSheetView::Send);
    const auto cancel = kit::TextButton(window, "CancelButton", "Cancel", kConcreteDark).Width(300);
    cancel->onClick.AddAuthored(&sheet, &platform::ShareSheetView::Cancel);
}

}  // namespace content
