#pragma once

#include <functional>

#include "engine/tween/ease.h"
#include "engine/world/asset.h"
#include "engine/world/component.h"

namespace engine {
class DollyCart;
class DollyPath;
class VirtualCamera;
}  // namespace engine

namespace game {

class GameStateInvoker;

class DollyCartData : public engine::Asset {
public:
    float duration = 0;
    float delay = 0;
    engine::Ease ease = engine::Ease::Linear;
};

/// A camera that rides a three-point path from one view to another, looking at a target. It is live only on the ride.
class DollyCartController : public engine::Component {
public:
    using Action = std::function<void()>;
    using Point = engine::Ref<engine::Transform>;

    /// The ride starts (true) or stops.
    inline static engine::Event<bool> onDollyCartActivity;

    // Authored.
    engine::Ref<engine::DollyCart> cart;
    engine::Ref<engine::VirtualCamera> vCam;
    engine::Ref<engine::DollyPath> smoothPath;
    engine::Ref<DollyCartData> dollyCartData;
    Point tempPoint;
    engine::Ref<GameStateInvoker> activityInvoker;

    bool IsShowing() const { return _isShowing; }

    // The ride. A new one replaces a running one, whose `onComplete` is then not called.
    void ShowTarget(Point target, bool isForward, Action onComplete, engine::Ref<engine::VirtualCamera> fovTargetCam);
    void ShowTarget(Point target, engine::Ref<engine::DollyPath> path, bool isForward, float duration, float delay,
                    engine::Ease ease, Action onComplete, engine::Ref<engine::VirtualCamera> fovTargetCam);
    void SetActivity(bool state);
    void SetPositionWithTween(bool isForward, float duration, float delay, engine::Ease ease, Action onComplete);
    void KillProcess();
    void EndProcess() { SetActivity(false); }

    // The path.
    /// With `setWhileShowing` it follows the points for as long as the present ride lasts.
    void SetTriplePointPositions(Point start, Point mid, Point end, bool setWhileShowing);
    void SetTriplePointPositions(engine::Vector3 start, engine::Vector3 mid, engine::Vector3 end);
    static void SetPoints(engine::DollyPath& path, engine::Vector3 start, engine::Vector3 mid, engine::Vector3 end);

    // The cart, from 0 to 1.
    void SetCardPosition(float position);
    void ResetPosition() { SetCardPosition(0); }
    engine::Routine ResetRoutine();

    // The camera.
    void SetVirtualCamLookAt(Point target);
    /// Sets the orthographic size too.
    void SetFov(float value);
    void SetFovWhileShowing(engine::Ref<engine::VirtualCamera> cam);

private:
    void OnStart() override;
    engine::Routine FollowPoints(Point start, Point mid, Point end);
    engine::Routine CopyFov(engine::Ref<engine::VirtualCamera> cam);

    bool _isShowing = false;
    engine::RoutineHandle _pointsRoutine;
    engine::RoutineHandle _fovRoutine;
};

}  // namespace game
