#include "content/screens/wall_popup.h"

#include "content/screens/buttons.h"
#include "content/screens/regions.h"
#include "digging/blocks/rewarded_block_popup.h"
#include "presentation/widgets/bounded_follower.h"

namespace content {
namespace {

namespace align = kit::align;

constexpr engine::Vector2 kWindowSize{160, 174};
constexpr engine::Vector2 kButtonSize{140, 54};
/// How far the close button sticks out to the right.
constexpr float kCloseOverhang = 10;

/// The window's top left corner. It is above the wall and off to the right, to leave the digger and the countdown in
/// view, but stays on the screen and below the progress bar.
kit::Node AddHook(kit::Node screen, kit::Node overWall) {
    const auto wanted = kit::Group(overWall, "Wanted").At(align::kCenter, {60, kWindowSize.y - 24}).Size(0);
    const engine::Vector2 inset{-kWindowSize.x - kCloseOverhang - 2, regions::kCountdown.offset.y};
    const auto corner = kit::Group(screen, "WallPopupLimit").At(align::kTopRight, inset).Size(0);

    const auto hook = kit::Group(overWall, "Hook").At(align::kCenter).Size(0);
    auto& follower = hook.Add<game::BoundedFollower>();
    follower.target = wanted.Object().GetTransform();
    follower.corner = corner.Object().GetTransform();
    return hook;
}

}  // namespace

game::RewardedBlockPopup& AddWallPopup(kit::Node parent) {
    const auto root = kit::Group(parent, "WallPopup").At(align::kCenter).Size(0);
    const auto window =
        kit::Panel(AddHook(parent, root), "Window").Size(kWindowSize.x, kWindowSize.y).At(align::kTopLeft).Hidden();
    kit::PlainText(window, "Title", "Break it?").At(align::kTop, {-8, -12});

    auto& popup = root.Add<game::RewardedBlockPopup>();
    popup.content = window;
    popup.warning = kit::Icon(window, "warning", 44).At(align::kTopLeft, {-18, 18});
    popup.warning->SetAlpha(0);
    popup.closeButton = kit::IconButton(window, "WallClose", "close", palette::kRed, kit::kTouchSize)
                            .At(align::kTopRight, {kCloseOverhang, 24});
    popup.buyButton2 = buttons::Cost(window, "WallBuy").Size(kButtonSize.x, kButtonSize.y).At(align::kBottom, {0, 76});
    popup.rewardAdButton =
        buttons::RewardAd(window, "WallAd", "Free").Size(kButtonSize.x, kButtonSize.y).At(align::kBottom, {0, 18});
    popup.hitBlocker = kit::TouchArea(window, "HitBlocker").Stretch(-kit::kWide);
    return popup;
}

}  // namespace content
