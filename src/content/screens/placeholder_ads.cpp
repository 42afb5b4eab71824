/*
 * Builds the widgets of a PlaceholderAd under the ad's own scene object, with one of three layouts
 * chosen by its format. Each layout puts a tappable picture on a screen canvas, and its taps go to
 * the ad's Click. The full-screen layout also listens to the ad's progress and offers a skip
 * button, while the banner listens for changes of background colour. The ad keeps the time and the
 * state; the widgets here only show what its events report and pass presses back.
 */
#include "content/screens/placeholder_ads.h"

#include <fmt/format.h>

#include "content/art/ui_kit.h"
#include "content/screens/sorting.h"
#include "platform/ads/placeholder_ad.h"

namespace content {
namespace {

using namespace palette;
using kit::Node;
using platform::AdFormat;
using platform::PlaceholderAd;
namespace align = engine::align;

constexpr float kBannerHeight = 60;
constexpr float kTallBannerHeight = 80;
constexpr engine::Vector2 kMRecSize{400, 334};

void AddAdMark(Node parent) {
    const auto mark = kit::Card(parent, "Mark", kYellow).Size(52, 32).At(align::kTopLeft, {kit::kGap, -14});
    kit::PlainText(mark, "Label", "AD", kit::kCaption);
}

/// The part that a real ad's picture would fill. A tap on it counts as a click, and leads nowhere.
kit::Widget<engine::Image> AddCreative(Node parent, PlaceholderAd& ad) {
    const auto creative = kit::Panel(parent, "Creative", kNavy);
    auto& button = creative.Add<engine::Button>();
    // A pressed scale of 1 keeps the picture at its full size while a finger is on it, so it does
    // not react like a game button.
    button.pressedScale = 1;
    button.onClick.AddAuthored(&ad, &PlaceholderAd::Click);
    return creative;
}

void AddRectangle(Node creative) {
    AddAdMark(creative);
    kit::Icon(creative, "ad", 128).At(align::kCenter, {0, 44});
    kit::Text(creative, "Title", "Ad break", kit::kTitle).At(align::kCenter, {0, -56});
    kit::Text(creative, "Note", "Back to the prison in a moment.", kit::kCaption).At(align::kCenter, {0, -98});
}

/// The banner sells something of the prison's own world, as a network's would sell something of ours.
void AddHouseAd(Node creative) {
    // The shift to the right of the centre keeps the row away from the mark in the top left
    // corner.
    const auto row = kit::Row(creative, "HouseAd", kit::kSmall).At(align::kCenter, {kit::kWide + kit::kSmall, 0});
    kit::Icon(row, "pickaxe", 40);
    const auto words = kit::Column(row, "Words", 0).Align(align::kLeft);
    kit::Text(words, "Title", kHouseAdTitle, kit::kBody);
    kit::Text(words, "Line", "Picks, spoons and rope", 15).Tint(kYellow);
}

void BuildFullScreen(PlaceholderAd& ad) {
    const bool isRewarded = ad.Format() == AdFormat::Rewarded;
    const auto canvas = kit::ScreenCanvas(ad.GetObject(), sorting::kFullScreenAd);
    kit::Dimmer(canvas, "Ground").Tint(kNightSky);
    // The picture reaches from -110 to 270 about the centre, so the bar below, 30 high at -150,
    // starts 25 under it.
    AddRectangle(AddCreative(canvas, ad).Size(440, 380).At(align::kCenter, {0, 80}));

    const auto bar = kit::Bar(canvas, "Progress", kYellow, {440, 30}).At(align::kCenter, {0, -150});
    const auto status = kit::Text(canvas, "Status", "").At(align::kCenter, {0, -200});
    // The captures refer to the scene's own components, not to the local handles, which are gone
    // when this function returns.
    ad.onProgress.AddAuthored(&*status, [&fill = *bar.fill, &label = *status, isRewarded](float seconds, float share) {
        // The bar fills as `share` falls: a share of 0.25 gives a fill of 0.75.
        fill.SetFillAmount(1 - share);
        // Seconds are rounded up, so 0.2 still reads as 1 and 0 appears only when no time is left.
        label.SetText(fmt::format("{} in {}", isRewarded ? "Reward" : "Closes", engine::CeilToInt(seconds)));
    });

    const auto skip = kit::TextButton(canvas, "SkipButton", isRewarded ? "Skip, no reward" : "Skip", kConcreteDark);
    skip.Width(280).At(align::kCenter, {0, -290});
    skip->onClick.AddAuthored(&ad, &PlaceholderAd::Skip);
}

void BuildBanner(PlaceholderAd& ad) {
    const auto canvas = kit::ScreenCanvas(ad.GetObject(), sorting::kBannerAd);
    // The strip starts fully transparent and gets a visible colour only through
    // onBackgroundChanged.
    const auto strip = kit::Picture(canvas, "Strip", nullptr, kWhite.WithAlpha(0));
    strip.AcrossBottom(ad.IsTall() ? kTallBannerHeight : kBannerHeight);
    ad.onBackgroundChanged.AddAuthored(&*strip, [&image = *strip](engine::Color color) { image.SetColor(color); });

    // The picture keeps the height of the normal banner even when the ad is tall; the extra 20
    // units only show more of the strip.
    const auto creative = AddCreative(strip, ad).Size(400, kBannerHeight - kit::kTight);
    AddAdMark(creative);
    AddHouseAd(creative);
}

void BuildMRec(PlaceholderAd& ad) {
    const auto canvas = kit::ScreenCanvas(ad.GetObject(), sorting::kBannerAd);
    AddRectangle(AddCreative(canvas, ad).Size(kMRecSize.x, kMRecSize.y).At(align::kBottom));
}

}  // namespace

// Every format other than Banner and MRec, rewarded ads included, ends in the full-screen layout.
void BuildPlaceholderAd(PlaceholderAd& ad) {
    if (ad.Format() == AdFormat::Banner) return BuildBanner(ad);
    if (ad.Format() == AdFormat::MRec) return BuildMRec(ad);
    BuildFullScreen(ad);
}

}  // namespace content
