#include "content/screens/wall_popup.h"

#include "content/screens/buttons.h"
#include "digging/blocks/rewarded_block_popup.h"

namespace content {

game::RewardedBlockPopup& AddWallPopup(kit::Node parent) {
    namespace align = kit::align;
    const auto root = kit::Group(parent, "WallPopup").At(align::kCenter).Size(0);
    // Narrow and off to the right, to leave the countdown in view.
    const auto window = kit::Panel(root, "Window").Size(168, 190).At(align::kBottom, {64, -24}).Hidden();
    kit::PlainText(window, "Title", "Break it?").At(align::kTop, {-6, -14});

    auto& popup = root.Add<game::RewardedBlockPopup>();
    popup.content = window;
    popup.warning = kit::Icon(window, "warning", 44).At(align::kTopLeft, {-18, 18});
    popup.warning->SetAlpha(0);
    popup.closeButton =
        kit::IconButton(window, "WallClose", "close", palette::kRed, kit::kTouchSize).At(align::kTopRight, {12, 20});
    popup.buyButton2 = buttons::Cost(window, "WallBuy").Size(140, 60).At(align::kBottom, {0, 84});
    popup.rewardAdButton = buttons::RewardAd(window, "WallAd", "Free").Size(140, 60).At(align::kBottom, {0, 20});
    popup.hitBlocker = kit::TouchArea(window, "HitBlocker").Stretch(-kit::kWide);
    return popup;
}

}  // namespace content
