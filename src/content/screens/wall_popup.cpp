#include "content/screens/wall_popup.h"

#include "content/screens/buttons.h"
#include "digging/blocks/rewarded_block_popup.h"

namespace content {

game::RewardedBlockPopup& AddWallPopup(kit::Node parent) {
    namespace align = kit::align;
    const auto root = kit::Group(parent, "WallPopup").At(align::kCenter).Size(0);
    const auto window = kit::Panel(root, "Window").Size(316, 156).At(align::kBottom).Hidden();
    kit::PlainText(window, "Title", "Break this wall?").At(align::kTop, {0, -22});

    auto& popup = root.Add<game::RewardedBlockPopup>();
    popup.content = window;
    popup.warning = kit::Icon(window, "warning", 40).At(align::kTopLeft, {18, -14});
    popup.warning->SetAlpha(0);
    popup.closeButton =
        kit::IconButton(window, "WallClose", "close", palette::kRed, kit::kTouchSize).At(align::kTopRight, {12, 12});
    popup.buyButton2 = buttons::Cost(window, "WallBuy").Size(138, 68).At(align::kBottomLeft, {kit::kGap, kit::kWide});
    popup.rewardAdButton =
        buttons::RewardAd(window, "WallAd", "Free").Size(138, 68).At(align::kBottomRight, {-kit::kGap, kit::kWide});
    popup.hitBlocker = kit::TouchArea(window, "HitBlocker").Stretch(-kit::kGap);
    return popup;
}

}  // namespace content
