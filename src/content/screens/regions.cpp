/*
 * Turns the regions of the screen plan into scene objects: plain rectangles, columns, and columns
 * that go on at the other side when full. Rectangles that stand above the bottom edge get an extra
 * pair of parents, through which the banner ad can lift them.
 */
#include "content/screens/regions.h"

#include <cmath>

#include "presentation/widgets/screen_adapters.h"

namespace content::regions {
namespace {

/// The banner's raise is counted in units this large.
constexpr float kRaiseUnit = 0.5f;
constexpr float kFeatureSpacing = kit::kTight;

/// A point on the bottom edge that rides on the banner ad.
kit::Node AboveBanner(kit::Node parent, const std::string& name, engine::Vector2 anchor) {
    // The two scales cancel out, 0.5 times 2 being 1, so whatever hangs on the lift keeps its
    // size. Only the lift's own position is counted in half units: moved by 10, it rises 5 on the
    // canvas.
    const auto foot = kit::Group(parent, name + "Foot").At(anchor).Size(0);
    foot->GetTransform().SetLocalScale(engine::kOne * kRaiseUnit);
    const auto lift = kit::Group(foot, "Lift");
    lift->GetTransform().SetLocalScale(engine::kOne / kRaiseUnit);
    lift.Add<game::BannerActivityPositionSetter>();
    return lift;
}

}  // namespace

kit::Widget<engine::UiRect> Add(kit::Node parent, std::string name, const Region& region) {
    // A region flush with the bottom edge, such as kBanner with its offset of 0, stays put; kHint,
    // at 262, rises.
    const bool rises = region.anchor.y == 0 && region.offset.y > 0;
    const kit::Node holder = rises ? AboveBanner(parent, name, region.anchor) : parent;
    // The name may be moved from only here, after AboveBanner has used it for the foot.
    return kit::Group(holder, std::move(name)).At(region.anchor, region.offset).Size(region.size.x, region.size.y);
}

kit::Widget<engine::ColumnLayout> AddFeatureColumn(kit::Node parent, std::string name, const Region& region) {
    return kit::Column(parent, std::move(name), kFeatureSpacing)
        .At(region.anchor, region.offset)
        .Size(region.size.x, region.size.y);
}

kit::Widget<engine::ColumnLayout> AddEdgeColumn(kit::Node parent, std::string name, const Region& first,
                                                const Region& spill) {
    // The side is read from the anchors: kRightFeatures at x 1 against its spill at x 0 gives
    // true, so the column wraps towards the left.
    const bool fromRight = first.anchor.x > spill.anchor.x;
    const auto column = kit::Column(parent, std::move(name), kFeatureSpacing)
                            .AcrossTop(first.size.y, -first.offset.y, std::abs(first.offset.x))
                            .Align({first.anchor.x, 1})
                            .Pivot(align::kTop);
    column->wrapAt = first.size.y;
    column->wrapSide = fromRight ? -1 : 1;
    column->wrapInside = true;
    // Measured down from the column's own top: -128 less -400 starts the spill of kRightFeatures
    // 272 lower.
    column->wrapStart = first.offset.y - spill.offset.y;
    column->wrapLength = spill.size.y;
    return column;
}

}  // namespace content::regions
