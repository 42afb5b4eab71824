/*
 * Drives the bar through the zone's own onZoneAction event: the trigger methods report progress,
 * and OnZoneAction draws it. Standing adds time, moving reports without adding any, and leaving
 * starts a short drain that reports on each update. The exit proper is reported when that drain
 * completes.
 */
#include "idle/zones/wait_zone.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "foundation/levels/level_references.h"
#include "idle/characters/character.h"
#include "presentation/camera/main_camera_controller.h"

namespace game {

void WaitZone::Reset() {
    isReady = false;
    // Leaving ReadyForAction lets OnTriggerStay count again; isReady must be cleared too, or
    // CountStanding would stop short of a new report.
    zoneAction.zoneState = ZoneState::Idle;
    timer = progress = zoneAction.progress = 0;
    zoneUI.SetFill(0);
}

void WaitZone::InitCam() {
    // Without a camera _camInitialized stays false, and OnAfterFrame never turns the bar.
    if (!initCam) return;
    _cam = LevelReferences::Instance()->mainCameraController->MainCamera();
    _camInitialized = true;
}

void WaitZone::ShowHideUI(bool isActive) {
    zoneUI.ChangeProgressBar(0, kDrainDuration);
    const engine::Ref<engine::SceneObject> bar = zoneUI.fillBarImage->GetObject();
    if (isActive) bar->SetActive(true);
    // With None the bar stays active after a visit, since only the end of the slide hides it.
    if (zoneUI.animationType == ZoneUI::AnimationType::None) return;
    const engine::Tween slide = SlideBar(bar->GetTransform(), isActive);
    if (!isActive) slide.OnComplete([bar] { bar->SetActive(false); });
}

void WaitZone::Swell(engine::Transform& ground, bool isActive) {
    constexpr float kSwell = 1.1f, kDuration = 0.25f;
    zoneUI.ChangeProgressBar(0, kDrainDuration);
    if (isActive) zoneUI.fillBarImage->GetObject().SetActive(true);

    // A hide that is still under way would take the bar from a player who has come back.
    const engine::TweenId id(*this, "swell");
    engine::tween::Kill(id);
    const engine::Tween scale = engine::tween::Scale(ground, isActive ? kSwell : 1, kDuration)
                                    .Ease(isActive ? engine::Ease::OutBack : engine::Ease::InBack)
                                    .Id(id);
    if (!isActive) scale.OnComplete(this, [this] { zoneUI.fillBarImage->GetObject().SetActive(false); });
}

void WaitZone::OnCreate() { zoneUI.ChangeProgressBar(0, 0); }

void WaitZone::OnStart() {
    Zone::OnStart();
    InitCam();
}

void WaitZone::OnEnable() { onZoneAction.Add(this, &WaitZone::OnZoneAction); }
void WaitZone::OnDisable() { onZoneAction.Remove(this, &WaitZone::OnZoneAction); }

void WaitZone::OnAfterFrame() {
    constexpr float kTurnRate = 8;
    if (!canControlCam || !_camInitialized || !zoneUI.fillBarImage->GetObject().ActiveSelf()) return;
    engine::Transform& bar = zoneUI.fillBarImage->GetTransform();
    // Covers a part of the remaining angle each frame, so the bar eases in behind the camera. At
    // 60 frames a second the part is 8 / 60, about 0.13.
    bar.SetRotation(engine::Slerp(bar.Rotation(), _cam->GetTransform().Rotation(), engine::Time::Delta() * kTurnRate));
}

void WaitZone::OnTriggerEnter(engine::Collider& other) {
    // The last visit must end first, or its drain would hide the bar of this one.
    if (AllowedCharacter(other)) _drain.Complete();
    Zone::OnTriggerEnter(other);
}

void WaitZone::OnTriggerStay(engine::Collider& other) {
    // Once ready, the zone ignores further standing until the character leaves or Reset is called.
    if (disabled || zoneAction.zoneState == ZoneState::ReadyForAction) return;
    const engine::Ref<Character> character = AllowedCharacter(other);
    if (!character) return;
    if (character->IsCharacterInputStopped()) {
        CountStanding(*character, other);
    } else {
        // The timer is left alone, which makes this a pause: 1.2 seconds of 2 stay at 0.6. The
        // base class would start again from zero.
        ReportStay(*character, other);
    }
}

void WaitZone::OnTriggerExit(engine::Collider& other) {
    const engine::Ref<Character> character = AllowedCharacter(other);
    if (!character) return;
    isReady = false;
    // The time is lost at once, while progress falls from where it was to zero over
    // kDrainDuration.
    timer = 0;
    // The callback runs after this call has returned, so it holds a Ref instead of the parameter.
    const engine::Ref<engine::Collider> collider = other;
    _drain = engine::tween::Between(this, progress, 0, kDrainDuration, [this](float value) {
                 progress = value;
             }).OnUpdate([this] {
                   ReportDraining();
               }).OnComplete([this, character, collider] { ReportExit(character, collider); });
}

void WaitZone::OnZoneAction(const ZoneAction& action) {
    if (action.zoneState == ZoneState::CharacterExit) ShowHideUI(false);
    if (action.zoneState == ZoneState::CharacterEnter) ShowHideUI(true);
    // Comes after ShowHideUI, which asks for a drain to zero, so that the reported progress is the
    // last request.
    zoneUI.ChangeProgressBar(action.progress, 0);
}

void WaitZone::ReportDraining() {
    // Listeners to onZoneAction get this state repeatedly during a drain; onZoneExit is raised
    // once, by ReportExit.
    zoneAction.zoneState = ZoneState::CharacterExit;
    zoneAction.progress = progress;
    onZoneAction.Raise(zoneAction);
}

}  // namespace game
