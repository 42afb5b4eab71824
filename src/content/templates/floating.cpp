/*
 * Builds the templates for currency icons that fly along a spline and for amounts that float up or
 * down as text. A floater group ties a currency to its icon template, and the floater on a canvas
 * holds one group for each listed currency. The two kinds of text share one builder and differ in
 * size, direction and whether they turn to a target.
 */
#include "content/templates/floating.h"

#include "content/art/ui_kit.h"
#include "content/economy/currencies.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"
#include "foundation/camera/target_looker.h"
#include "presentation/currency/money_lose_feedback.h"

namespace content {
namespace {

void BuildFlyingIcon(engine::SceneObject& root, const game::Currency& currency) {
    kit::Node(root).Rect();
    root.AddComponent<game::PoolObject>();
    auto& movement = root.AddComponent<game::UISplineMovement>();

    auto& path = root.AddChild("Path").AddComponent<engine::Spline>();
    // The three points start on the same spot and give no course yet; the movement holds them so
    // that they can be placed for a flight.
    movement.startPoint = path.AddPoint(engine::kZero, "Start");
    movement.halfPoint = path.AddPoint(engine::kZero, "Half");
    movement.endPoint = path.AddPoint(engine::kZero, "End");

    auto& follower = kit::Picture(root, "Icon", currency.icon).Size(50).Add<engine::SplineFollower>();
    follower.SetPath(path);
    // Speed counts whole paths, so the time of a flight does not depend on how far apart the
    // points lie.
    follower.speedUnit = engine::SplineSpeedUnit::PathsPerSecond;
    follower.facing = engine::SplineFacing::None;
    // Both handlers are on the same event, so each is called at every control point reached, in
    // this order.
    follower.onControlPointReached.AddAuthored(&movement, &game::UISplineMovement::OnHalfComplete);
    follower.onControlPointReached.AddAuthored(&movement, &game::UISplineMovement::OnMoveComplete);
    movement.splineController = follower;
}

game::MoneyLoseFeedback& BuildText(engine::SceneObject& root, float size, float rise) {
    kit::Node(root).Rect();
    auto& feedback = root.AddComponent<game::MoneyLoseFeedback>();
    feedback.amountText = kit::Text(root, "Amount", "", size);
    // The sign gives the direction: money passes 120 and rises, health passes -56 and drops.
    feedback.addY = rise;
    feedback.negative = {"-", 1, palette::kRed};
    feedback.positive = {"+", 1, palette::kMoney};
    return feedback;
}

}  // namespace

game::CurrencyFloaterGroup FloaterGroup(std::string_view currency) {
    game::Currency& flown = currencies::Get(currency);
    // Keeps a reference to the currency, not a copy, so the currency must outlive the template
    // that is built from it.
    const auto build = [&flown](engine::SceneObject& root) { BuildFlyingIcon(root, flown); };
    return {.currency = flown,
            .splineMovementTemplate = engine::Template::Define("Flying_" + flown.id, build),
            .totalDuration = 0.5f};
}

game::CurrencyFloater& AddCurrencyFloater(kit::Node canvas) {
    using namespace currencies;
    auto& floater = canvas.Add<game::CurrencyFloater>();
    for (const char* id : {kMoney, kGold, kDiamond, kKey, kCapsule}) floater.currencyGroup.push_back(FloaterGroup(id));
    return floater;
}

engine::Template& MoneyText() {
    return engine::Template::Define("MoneyText", [](engine::SceneObject& root) {
        BuildText(root, kit::kHero, 120).targetLooker = root.AddComponent<game::TargetLooker>();
    });
}

engine::Template& HealthText() {
    return engine::Template::Define("HealthText", [](engine::SceneObject& root) {
        game::MoneyLoseFeedback& feedback = BuildText(root, kit::kTitle, -56);
        // Undoes what suits money only: the text goes without the lead-in, and without a looker,
        // which is not added here.
        feedback.preText.clear();
        feedback.useTargetLooker = false;
    });
}

}  // namespace content
