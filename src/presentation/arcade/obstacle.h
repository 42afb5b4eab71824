#pragma once

#include <vector>

#include "engine/tween/ease.h"
#include "foundation/core/singleton.h"

namespace game {

struct Moving {
    /// Local positions.
    std::vector<engine::Vector3> waypoints;
};

struct Rotating {
    enum class Angles { X, Y, Z };

    Angles angles = Angles::X;
};

/// In degrees about Z.
struct Oscillation {
    float firstAngle = 0;
    float lastAngle = 0;
};

/// Swings, moves or turns a model without end. Its type and model may be changed in play.
class Obstacle : public engine::Component {
public:
    enum class Type { Fixed, Oscillation, Moving, Rotating, Both };

    // Authored.
    Type type = Type::Fixed;
    engine::Ease easeType = engine::Ease::OutQuad;
    /// Swings a second when oscillating; otherwise seconds for each leg or half turn.
    float speed = 0;
    engine::Ref<engine::SceneObject> model;
    Moving moving;
    Rotating rotating;
    Oscillation oscillation;

private:
    void OnStart() override { StartMotion(); }
    void OnFrame() override;
    void OnDestroy() override { StopMotion(); }

    void StartMotion();
    void StopMotion();
    void Oscillate();
    void Rotate();
    void Move();
    void OnArrived();

    engine::Vector3 _currentTargetPosition = engine::kZero;
    engine::Ref<engine::SceneObject> _currentModel;
    Type _currentType = Type::Fixed;
};

class ObstacleManager : public KelvoStudio::Singleton<ObstacleManager> {
public:
    /// Those of the scene when it started.
    std::vector<engine::Ref<Obstacle>> obstacles;

private:
    void OnStart() override { obstacles = engine::FindComponents<Obstacle>(); }
};

}  // namespace game
