#pragma once

#include <string>
#include <vector>

#include "engine/tween/ease.h"
#include "engine/world/component.h"

namespace engine {
class Rigidbody;
}

namespace game {

class Currency;

/// One coin in a cage.
class CageCurrency : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Rigidbody> rigid;
    engine::Ref<engine::Collider> col;

    /// Also lets it go.
    void AddForce(engine::Vector3 force);
    /// Flies to a point above the target, and is gone.
    void MoveTo(engine::Transform& target, float offsetY, float moveDuration, float delay, engine::Ease ease);

private:
    engine::Routine Fly(engine::Ref<engine::Transform> target, float offsetY, float moveDuration, float delay,
                        engine::Ease ease);
    void LeavePhysics();
};

/// A cage's hoard: it spills, lies for a while, streams into the player and is paid as one sum.
class CageCurrencyContainer : public engine::Component {
public:
    // Authored.
    /// From the spill to the flight.
    float taskDuration = 2;
    float moveDuration = 1;
    float offsetY = 1;
    engine::Vector2 moveDelay{0, 1};
    engine::Vector3 force = engine::kZero;
    /// Each coin gets a share of this from -1 to 1.
    engine::Vector3 randomForce = engine::kZero;
    engine::Ease ease = engine::Ease::InOutSine;
    engine::Ref<Currency> currency;
    std::vector<engine::Ref<CageCurrency>> cageCurrencies;

    /// Pays what the remote configuration lists for this kind of block.
    void ApplyVisualize(const std::string& id) { StartRoutine(PayOut(id)); }

    // While the cage is authored.
    void FindCageCurrencies(const engine::SceneObject& root);
    /// Turns each coin further, or from no rotation, by up to these angles either way.
    void RandomizeRotation(engine::Vector3 rotation, bool startZero);

private:
    engine::Routine PayOut(std::string id);
};

}  // namespace game
