// The stand-ins for the phone's own sheets, which a build without the phone's services shows in their place.

#include "content/screens/device_sheets.h"

#include "content/art/ui_kit.h"
#include "platform/share/share_sheet_view.h"
#include "platform/store/store_sheet.h"

namespace content {
namespace {

using namespace palette;
namespace align = engine::align;

constexpr float kSheetWidth = 420;

/// A white window over the dimmed screen, headed by a yellow strip with `notice`, which says what the sheet stands for.
/// `padding` is the room around what the window holds.
kit::Widget<engine::ColumnLayout> Window(engine::SceneObject& object, int sortingOrder, std::string notice,
                                         float padding) {
    const auto canvas = kit::ScreenCanvas(object, sortingOrder);
    kit::Dimmer(canvas, "Dimmer");
    const auto window = kit::Column(canvas, "Window", kit::kGap).Pad(padding);
    kit::Panel(window, "Ground", kWhite).Free().Stretch();
    const auto strip = kit::Card(window, "NoticeStrip", kYellow).Size(kSheetWidth, 56);
    kit::PlainText(strip, "Notice", std::move(notice), kit::kBody).Width(kSheetWidth - kit::kGap);
    return window;
}

/// The sheet's last button, which closes it with nothing done.
template <typename Sheet>
void AddCancelButton(const kit::Widget<engine::ColumnLayout>& window, Sheet& sheet) {
    const auto cancel = kit::TextButton(window, "CancelButton", "Cancel", kConcreteDark).Width(300);
    cancel->onClick.AddAuthored(&sheet, &Sheet::Cancel);
}

}  // namespace

void BuildShareSheet(platform::ShareSheetView& sheet) {
    const platform::ShareContent& content = sheet.Content();
    // Like a phone's own sheet, it rises from the foot of the screen.
    const auto window = Window(sheet.GetObject(), platform::ShareSheetView::kSortingOrder,
                               platform::ShareSheetView::kNotice, kit::kWide)
                            .At(align::kBottom, {0, kit::kWide});
    kit::Verbatim(kit::PlainText(window, "Subject", content.subject, kit::kLarge)).Width(kSheetWidth);

    const auto message = kit::Well(window, "MessageWell").Size(kSheetWidth, 112);
    kit::Verbatim(kit::Paragraph(message, "Message", content.text, kSheetWidth - 2 * kit::kGap, kit::kCaption));

    const auto send = kit::TextButton(window, "SendButton", "<icon=mail> Send", kGreen).Width(300);
    send->onClick.AddAuthored(&sheet, &platform::ShareSheetView::Send);
    AddCancelButton(window, sheet);
}

void BuildStoreSheet(platform::StoreSheet& sheet) {
    const platform::StoreSheetContent& content = sheet.Content();
    const auto window = Window(sheet.GetObject(), platform::StoreSheet::kSortingOrder, platform::StoreSheet::kNotice,
                               kit::kWide + kit::kSmall);
    kit::Verbatim(kit::PlainText(window, "Product", content.title, kit::kLarge)).Width(kSheetWidth);
    kit::Verbatim(kit::PlainText(window, "Price", content.price, kit::kTitle)).Width(kSheetWidth);

    const auto buy = kit::TextButton(window, "BuyButton", "Buy", kGreen).Width(300);
    buy->onClick.AddAuthored(&sheet, &platform::StoreSheet::Buy);
    AddCancelButton(window, sheet);
}

}  // namespace content
