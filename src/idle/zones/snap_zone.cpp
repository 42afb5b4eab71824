/*
 * Moves and turns a character who has stopped inside to the marker's place and facing, then raises
 * onSnapped. Both tweens carry the zone's object as their id, so one Kill stops the pair when the
 * character moves or leaves.
 */
#include "idle/zones/snap_zone.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "idle/characters/character.h"
#include "presentation/audio/feedback_manager.h"

namespace game {

void SnapZone::ResetData() {
    _hasEventRaised = false;
    zoneAction.zoneState = ZoneState::CharacterExit;
}

void SnapZone::OnEnable() {
    _rotatePosTransform = directionObject->GetTransform();
    directionObject->SetActive(false);
}

void SnapZone::OnTriggerStay(engine::Collider& other) {
    const engine::Ref<Character> character = AllowedCharacter(other);
    if (!character) return;
    if (!character->IsCharacterInputStopped()) {
        // _hasEventRaised stays set, so stopping again in the same visit does not resume the snap.
        engine::tween::Kill(GetObject());
        return;
    }
    _isRotating = false;
    timer = engine::Time::Delta();
    if (timer < actionStartDuration || _hasEventRaised) return;
    // Set before the report, so that a listener who calls ResetData is not overruled.
    _hasEventRaised = true;
    ReportReady();
    timer = 0;
    GetCharacterToPos(character->GetTransform());
}

void SnapZone::OnTriggerExit(engine::Collider& other) {
    Zone::OnTriggerExit(other);
    if (!AllowedCharacter(other)) return;
    _hasEventRaised = _isRotating = false;
    engine::tween::Kill(GetObject());
}

void SnapZone::GetCharacterToPos(engine::Transform& character) {
    _isRotating = true;
    engine::Vector3 place = _rotatePosTransform->Position();
    // The character keeps its own height, whatever the marker's is.
    place.y = character.Position().y;
    engine::tween::Rotate(character, _rotatePosTransform->EulerAngles(), rotateDuration).Id(GetObject());
    // Both tweens last equally long, so one callback serves for the pair.
    engine::tween::Move(character, place, rotateDuration).Id(GetObject()).OnComplete(this, [this] {
        FeedbackManager::Instance()->GenerateHaptic(HapticType::LightImpact);
        onSnapped.Raise();
    });
}

}  // namespace game
