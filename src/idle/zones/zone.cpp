/*
 * Turns trigger callbacks into zone events. Standing adds up time until actionStartDuration is
 * reached and readiness is reported; moving starts the count again, and leaving ends the visit.
 * All reports go out through the one zoneAction record, which the next report overwrites. Derived
 * zones replace the trigger methods or OnCharacterMoving and reuse the counting and reporting
 * ones.
 */
#include "idle/zones/zone.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "foundation/extensions/number_extensions.h"
#include "idle/characters/character.h"

namespace game {

void ZoneAction::SetFields(float newProgress, ZoneState state, engine::Ref<Character> who,
                           engine::Ref<engine::Collider> body) {
    *this = {newProgress, state, who, body};
}

bool Zone::IsAllowed(CharacterType type) const {
    // Customers are refused whatever the mask says. Of the other types, those that are not Player
    // are tested against the AI bit.
    if (type == CharacterType::Customer) return false;
    const auto bit =
        type == CharacterType::Player ? AllowedCharacterBitmaskEnum::Player : AllowedCharacterBitmaskEnum::AI;
    return (static_cast<int>(allowCharacters) & static_cast<int>(bit)) != 0;
}

engine::Tween Zone::HideZone(float duration) {
    // An inactive zone has nothing to animate, so it is treated like a duration of zero and the
    // caller gets an empty tween.
    if (NumberExtensions::IsApproximatelyEqual(duration, 0) || !GetObject().ActiveSelf()) {
        GetObject().SetActive(false);
        return {};
    }
    return engine::tween::Scale(GetTransform(), 0, duration).Ease(engine::Ease::InOutQuad).OnComplete(this, [this] {
        GetObject().SetActive(false);
    });
}

void Zone::ShowZone(float duration) {
    // Must be read before SetActive, after which the zone would always count as already shown.
    const bool animated = !NumberExtensions::IsApproximatelyEqual(duration, 0) && !GetObject().ActiveSelf();
    GetObject().SetActive(true);
    if (!animated) return;
    engine::tween::Scale(GetTransform(), GetTransform().LocalScale(), duration)
        .From(engine::kZero)
        .Ease(engine::Ease::OutBack);
}

void Zone::OnTriggerEnter(engine::Collider& other) {
    const engine::Ref<Character> character = AllowedCharacter(other);
    if (!character) return;
    progress = 0;
    zoneAction.SetFields(progress, ZoneState::CharacterEnter, character, other);
    onZoneAction.Raise(zoneAction);
    onZoneEnter.Raise();
}

void Zone::OnTriggerStay(engine::Collider& other) {
    const engine::Ref<Character> character = other.GetComponent<Character>();
    if (!character) return;
    if (!character->IsCharacterInputStopped()) {
        OnCharacterMoving(*character, other);
    } else if (zoneAction.zoneState != ZoneState::ReadyForAction && IsAllowed(character->characterType)) {
        CountStanding(*character, other);
    }
}

void Zone::OnTriggerExit(engine::Collider& other) {
    const engine::Ref<Character> character = AllowedCharacter(other);
    if (!character) return;
    isReady = false;
    timer = progress = 0;
    ReportExit(character, other);
}

void Zone::OnCharacterMoving(Character& character, engine::Collider& collider) {
    // Time does not add up across stops: with a duration of 2 seconds, stopping twice for 1.5 is
    // not enough.
    timer = 0;
    ReportStay(character, collider);
}

engine::Ref<Character> Zone::AllowedCharacter(const engine::Collider& collider) const {
    const engine::Ref<Character> character = collider.GetComponent<Character>();
    return character && IsAllowed(character->characterType) ? character : nullptr;
}

void Zone::CountStanding(Character& character, engine::Collider& collider) {
    timer += engine::Time::Delta();
    // Reported before readiness, so listeners see the progress reached by this step first. At 0.02
    // seconds a step, a duration of 0.5 takes about 25 steps.
    ReportStay(character, collider);
    // A later move overwrites ReadyForAction with CharacterStay, so the state alone would allow a
    // second report in one visit. isReady holds until the visit ends.
    if (isReady || timer < actionStartDuration) return;
    isReady = true;
    timer = 0;
    ReportReady();
}

void Zone::ReportStay(Character& character, engine::Collider& collider) {
    // Maps the time to a share of the duration: 0.5 seconds of 2 gives 0.25.
    progress = NumberExtensions::Remap(timer, 0.0f, actionStartDuration, 0.0f, 1.0f);
    zoneAction.SetFields(progress, ZoneState::CharacterStay, character, collider);
    onZoneAction.Raise(zoneAction);
}

void Zone::ReportReady() {
    // Set before both events, so that a listener to either finds the zone ready. Progress,
    // character and collider stay as last reported.
    zoneAction.zoneState = ZoneState::ReadyForAction;
    onZoneReady.Raise();
    onZoneAction.Raise(zoneAction);
}

void Zone::ReportExit(engine::Ref<Character> character, engine::Ref<engine::Collider> collider) {
    // Sends progress as it stands, so callers bring it to zero first: Zone at once, WaitZone by
    // its drain.
    zoneAction.SetFields(progress, ZoneState::CharacterExit, character, collider);
    onZoneExit.Raise();
    onZoneAction.Raise(zoneAction);
}

}  // namespace game
