/*
 * Plays a throw whose result is already known, so nothing here decides a face. RollDice puts the
 * die in the hand and starts the routine, which lays out the end of every hop, waits, scales the
 * die and hands over to Fly. Fly chains the hops into one tween sequence, and Stop ends the
 * routine and the tweens together.
 */
#include "minigames/dice/dice_roller.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/tween/tween.h"
#include "engine/world/scene_object.h"
#include "foundation/extensions/transform_extensions.h"

namespace game {
namespace {

namespace tween = engine::tween;

}  // namespace

engine::Vector3 Vector3Randomizer::Draw() const {
    return {engine::Random::Range(min.x, max.x), engine::Random::Range(min.y, max.y),
            engine::Random::Range(min.z, max.z)};
}

const Vector3Randomizer& Vector3RandomizeContainer::RandomElement() const {
    // The upper end of an integer range is left out, so the size itself is never drawn as an
    // index. An empty list makes at() throw.
    return randomizers.at(engine::Random::Range(0, static_cast<int>(randomizers.size())));
}

const Vector3RandomizeContainer& Vector3RandomizeHandler::GetRandom() const {
    return randomizers.at(engine::Random::Range(0, static_cast<int>(randomizers.size())));
}

DiceScoreData Dice::GetScoreData(int value) const {
    const auto found = std::ranges::find(diceScorePairs, value, &DiceScoreData::value);
    return found == diceScorePairs.end() ? DiceScoreData{} : *found;
}

void DiceRoller::RollDice(DiceRollData data) {
    // An earlier throw must end first, or its tweens would go on moving the die along with the new
    // ones.
    Stop();
    // Done before the routine starts, because the die may still be switched off in its hiding
    // place and could not run it there.
    TransformExtensions::FitTo(GetTransform(), *data.from);
    StartRoutine(RollDiceRoutine(data));
}

engine::Routine DiceRoller::RollDiceRoutine(DiceRollData data) {
    engine::Transform& die = GetTransform();
    TransformExtensions::FitTo(die, *data.from);

    const engine::Transform& landing = *points.at(engine::Random::Range(0, static_cast<int>(points.size())));
    const engine::Vector3 landingPosition = landing.Position();
    // The hops must be laid out before Fly, which reads their positions and rotations as it builds
    // the sequence.
    LayOutBounces(startPoint->Position(), landingPosition, dice->GetScoreData(data.value));

    co_await engine::Seconds(data.delay);
    co_await tween::Scale(die, rolledScaleValue, rolledScaleDuration).Ease(engine::Ease::InOutSine).Target(die);
    Fly(landingPosition);
}

void DiceRoller::LayOutBounces(engine::Vector3 start, engine::Vector3 landing, const DiceScoreData& face) {
    const Vector3RandomizeContainer& tumble = betweenRandomizers.GetRandom();
    const engine::Vector3 base = tumble.GetRandomBaseVector3();
    const float count = static_cast<float>(bounces.size());
    for (size_t i = 0; i < bounces.size(); ++i) {
        // Spreads the hops evenly and leaves both ends out: three bounces lie at 0.25, 0.5 and
        // 0.75 of the way, and endBounce covers the rest.
        const float t = std::clamp((static_cast<float>(i) + 1) / (count + 1), 0.0f, 1.0f);
        const engine::Vector3 along = start + (landing - start) * t;
        // The height is that of the landing point for every hop, so the die bounces at table level
        // even though it starts from higher up.
        bounces[i].position = {along.x, landing.y, along.z};
        const engine::Quaternion from = engine::Euler(face.rotation + base);
        // The base is shared by the whole throw while this end is drawn anew for each hop, and
        // later hops lean more towards it.
        const engine::Quaternion to = engine::Euler(face.rotation + tumble.GetRandomVector3());
        bounces[i].rotation = engine::EulerAngles(engine::Slerp(from, to, t));
    }
    endBounce.position = landing;
    // No random offset here: the last hop has to end exactly on the face that was asked for.
    endBounce.rotation = face.rotation;
}

void DiceRoller::Fly(engine::Vector3 landing) {
    engine::Transform& die = GetTransform();
    // Freed from its parent, so that further movement of the hand cannot carry the die along in
    // flight.
    die.SetParent(nullptr);
    engine::Sequence flight = tween::NewSequence(&die);
    const auto append = [&](BounceStep& step, bool last) {
        // A duration of 0.5 with a durationDelay of 0.1 to 0.2 gives a hop of 0.6 to 0.7 seconds,
        // used for both jump and turn.
        const float seconds = step.duration + engine::Random::Range(step.durationDelay.x, step.durationDelay.y);
        flight.Append(tween::Jump(die, step.position, step.power, step.jumpCount, seconds).Ease(step.ease));
        // The callback keeps this pointer into the step, so `bounces` must not be resized while
        // the die is in flight.
        EffectsContainer* effects = &step.effects;
        // Join runs the turn beside the jump just appended, while the next Append waits for both.
        flight.Join(tween::Rotate(die, step.rotation, seconds, engine::Turn::Beyond360)
                        .Ease(step.ease)
                        .OnComplete(this, [this, effects, last] {
                            effects->SetActivity(true);
                            if (last) GetTransform().SetParent(parent.Get());
                        }));
    };
    for (BounceStep& step : bounces) append(step, false);
    endBounce.position = landing;
    append(endBounce, true);
}

void DiceRoller::Stop() {
    StopAllRoutines();
    // Reaches the whole flight, because Fly ties its sequence to the die.
    tween::KillOf(GetTransform());
}

}  // namespace game
