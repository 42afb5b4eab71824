/*
 * Lays out the purchase sheet on a canvas of its own: a dimmer, then a column with the notice, the
 * product's title and price, and two buttons that call the sheet's own Buy and Cancel.
 */
#include "content/screens/store_sheet.h"

#include "content/art/ui_kit.h"
#include "platform/store/store_sheet.h"

namespace content {
namespace {

using namespace palette;
namespace align = engine::align;

constexpr float kSheetWidth = 420;

}  // namespace

void BuildStoreSheet(platform::StoreSheet& sheet) {
    const platform::StoreSheetContent& content = sheet.Content();
    const auto canvas = kit::ScreenCanvas(sheet.GetObject(), platform::StoreSheet::kSortingOrder);
    kit::Dimmer(canvas, "Dimmer");

    const auto window = kit::Column(canvas, "Window", kit::kGap).Pad(kit::kWide + kit::kSmall);
    // The ground is taken out of the column's flow, so that it stretches behind the rows and does
    // not become one of them.
    kit::Panel(window, "Ground", kWhite).Free().Stretch();
    const auto notice = kit::Card(window, "NoticeStrip", kYellow).Size(kSheetWidth, 56);
    kit::PlainText(notice, "Notice", platform::StoreSheet::kNotice, kit::kBody).Width(kSheetWidth - kit::kGap);
    // Title and price come from the sheet's content, so they are marked verbatim, unlike the fixed
    // captions.
    kit::Verbatim(kit::PlainText(window, "Product", content.title, kit::kLarge)).Width(kSheetWidth);
    kit::Verbatim(kit::PlainText(window, "Price", content.price, kit::kTitle)).Width(kSheetWidth);

    const auto buy = kit::TextButton(window, "BuyButton", "Buy", kGreen).Width(300);
    buy->onClick.AddAuthored(&sheet, &platform::StoreSheet::Buy);
    const auto cancel = kit::TextButton(window, "CancelButton", "Cancel", kConcreteDark).Width(300);
    cancel->onClick.AddAuthored(&sheet, &platform::StoreSheet::Cancel);
}

}  // namespace content
