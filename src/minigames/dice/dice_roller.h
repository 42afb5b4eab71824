#pragma once

#include <vector>

#include "engine/tween/ease.h"
#include "engine/world/component.h"
#include "engine/world/routine.h"
#include "presentation/effects/effects_container.h"

namespace game {

/// A range of vectors, drawn uniformly per axis.
struct Vector3Randomizer {
    engine::Vector3 min = engine::kZero;
    engine::Vector3 max = engine::kZero;

    engine::Vector3 Draw() const;
};

/// One kind of tumble: a base offset kept for a whole throw, and offsets of which each hop draws one.
struct Vector3RandomizeContainer {
    Vector3Randomizer baseRandomizer;
    /// Not empty.
    std::vector<Vector3Randomizer> randomizers;

    const Vector3Randomizer& RandomElement() const;
    engine::Vector3 GetRandomVector3() const { return RandomElement().Draw(); }
    engine::Vector3 GetRandomBaseVector3() const { return baseRandomizer.Draw(); }
    static engine::Vector3 GetRandom(const Vector3Randomizer& randomizer) { return randomizer.Draw(); }
};

struct Vector3RandomizeHandler {
    /// Not empty.
    std::vector<Vector3RandomizeContainer> randomizers;

    const Vector3RandomizeContainer& GetRandom() const;
};

/// One hop of a die over the table.
struct BounceStep {
    float duration = 0.5f;
    float power = 0.5f;  ///< Height of the jump; 0 slides.
    int jumpCount = 1;
    /// Where the hop ends and how the die lies then; set for each throw.
    engine::Vector3 position = engine::kZero;
    engine::Vector3 rotation = engine::kZero;
    /// A random extra added to the duration, from x to y seconds.
    engine::Vector2 durationDelay = engine::Vector2(0, 0);
    engine::Ease ease = engine::Ease::OutQuad;
    EffectsContainer effects;
};

struct DiceScoreData {
    int value = 0;
    /// Lays this face up.
    engine::Vector3 rotation = engine::kZero;
};

/// A die's faces, as its mesh has them.
class Dice : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Transform> target;
    std::vector<DiceScoreData> diceScorePairs;

    /// A face it does not have lies as the mesh was made.
    DiceScoreData GetScoreData(int value) const;
};

/// What one throw is to do.
struct DiceRollData {
    DiceRollData(engine::Ref<engine::Transform> from, int value) : from(from), value(value) {}
    DiceRollData(engine::Ref<engine::Transform> from, float delay) : from(from), delay(delay) {}

    engine::Ref<engine::Transform> from;  ///< The thrower's hand.
    int value = 0;
    float delay = 0;  ///< Before it leaves the hand.
};

/// Throws its die out of a hand, bounces it over the table and lands it showing the face that was decided.
class DiceRoller : public engine::Component {
public:
    // Authored.
    float rolledScaleValue = 2;
    float rolledScaleDuration = 0.35f;
    Vector3RandomizeHandler betweenRandomizers;
    engine::Ref<Dice> dice;
    /// Holds the die once it has landed.
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::Transform> startPoint;
    std::vector<BounceStep> bounces;
    BounceStep endBounce;
    /// Where it may land; not empty.
    std::vector<engine::Ref<engine::Transform>> points;

    /// Takes the die into the hand at once, which it must be in to move: it waits out of sight, switched off.
    void RollDice(DiceRollData data);
    engine::Routine RollDiceRoutine(DiceRollData data);

    /// Sets every hop's end from `start` to `landing`, turning towards the face's rotation.
    void LayOutBounces(engine::Vector3 start, engine::Vector3 landing, const DiceScoreData& face);
    /// Stops a throw on its way; the die stays where it is.
    void Stop();

private:
    void OnDisable() override { Stop(); }
    void Fly(engine::Vector3 landing);

    engine::RoutineHandle _throw;
};

}  // namespace game
