/*
 * Flies a pooled icon along a three-point spline. StartMovement stores the payload and places the
 * points, then the follower's reports drive the rest: the half point raises the speed, and the end
 * point delivers the payload and frees the icon.
 */
#include "presentation/currency/ui_spline_movement.h"

#include "engine/engine.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"
#include "foundation/pooling/object_pools.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kFirstSpeed = 0.9f;
constexpr float kSecondSpeed = 1.2f;
constexpr float kHalfPointDistance = 150;

}  // namespace

void UISplineMovement::StartMovement(Vector3 startPosition, Vector3 endPosition, int amount,
                                     engine::Ref<Currency> currency, Arrival onMoveComplete) {
    _onComplete = std::move(onMoveComplete);
    _value = amount;
    _currency = currency;
    GetTransform().SetLocalPosition(engine::kZero);
    GetTransform().SetLocalScale(engine::kOne);
    ChangeSpeed(kFirstSpeed);

    // A random offset of up to 150 units from the start, so icons launched together fan out.
    const Vector2 swing = engine::Random::InsideUnitCircle() * kHalfPointDistance;
    startPoint->GetTransform().SetPosition(startPosition);
    halfPoint->GetTransform().SetPosition({Vector2(startPosition) + swing, 0});
    endPoint->GetTransform().SetPosition({Vector2(endPosition), 0});
    // Rewinds a reused follower, which would otherwise still stand where its last flight ended.
    splineController->SetDistance(0);
}

void UISplineMovement::ChangeSpeed(float speed) { splineController->speed = speed; }

void UISplineMovement::OnHalfComplete(const engine::SplineMoveEvent& event) {
    if (event.point == halfPoint) ChangeSpeed(kSecondSpeed);
}

void UISplineMovement::OnMoveComplete(const engine::SplineMoveEvent& event) {
    if (event.point != endPoint) return;

    // Cleared before the call, so a repeated end report cannot credit the share twice. It is empty
    // for icons that are only for show.
    if (const Arrival onComplete = std::exchange(_onComplete, nullptr)) onComplete(_value, _currency);
    ObjectPools::DestroyObject(GetObject());
}

}  // namespace game
