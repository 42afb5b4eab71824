/*
 * Moves a surface between dirty, being cleaned and cleaned, and keeps its sponge, particles, bar
 * and mark in step with that state. OnFrame polls the cleaner controller: a cleaner at a dirty
 * surface starts the work, and losing the cleaner midway undoes it. The work ends through
 * _fillTween, whose completion calls Clean, so the tween is the clock as well as the picture.
 * Object references may be unset and are checked before use, apart from the cleaner controller
 * inside StartCleaning.
 */
#include "quests/cleaning/dirty_table_area.h"

#include "engine/render/particle_system.h"
#include "engine/spline/spline_follower.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "engine/world/scene_object.h"
#include "quests/cleaning/cleaner_state_controller.h"

namespace game {

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool state) {
    if (object) object->SetActive(state);
}

}  // namespace

void DirtyTableArea::OnFrame() {
    const bool hasCleaner = cleanerStateController && cleanerStateController->HasCleaner();
    switch (tableDirtState) {
        case TableDirtState::Cleaned: break;
        case TableDirtState::Dirty:
            if (hasCleaner) StartCleaning();
            break;
        case TableDirtState::GettingCleaned:
            if (!hasCleaner) StopCleaning();
            break;
    }
}

// Needs cleanerStateController to be set. OnFrame sees to that, since hasCleaner is false without
// it.
void DirtyTableArea::StartCleaning() {
    SetSpongeActivity(true);
    if (cleaningParticle) cleaningParticle->Play();
    SetActive(fillBackground, true);
    HideMark();
    SpongeMovement();
    if (fillImage) {
        // Read once, at the start: a duration that changes midway does not alter a run under way.
        const float duration = cleanerStateController->Duration();
        _fillTween = engine::tween::FillAmount(*fillImage, 1, duration).OnComplete(this, [this] { Clean(); });
    } else {
        // Without a bar the cleaning still takes its time.
        _fillTween =
            engine::tween::DelayedCall(this, cleanerStateController->Duration(), [this] { Clean(); }).RealTime(false);
    }
    tableDirtState = TableDirtState::GettingCleaned;
}

void DirtyTableArea::StopCleaning() {
    // Killed first, or its completion would still call Clean after the cleaner has left.
    _fillTween.Kill();
    SetSpongeActivity(false);
    if (cleaningParticle) cleaningParticle->Stop();
    SetActive(fillBackground, false);
    ShowMark();
    if (fillImage) fillImage->SetFillAmount(0);
    tableDirtState = TableDirtState::Dirty;
}

void DirtyTableArea::SetDirty() {
    SetDirtObject(true);
    ShowMark();
    tableDirtState = TableDirtState::Dirty;
}

void DirtyTableArea::Clean() {
    SetSpongeActivity(false);
    if (cleaningParticle) cleaningParticle->Stop();
    SetDirtObject(false);
    SetActive(fillBackground, false);
    if (fillImage) fillImage->SetFillAmount(0);
    HideMark();
    tableDirtState = TableDirtState::Cleaned;
    // The state is already Cleaned here, so a listener that reads State() sees the result.
    onCleaned.Raise();
    if (cleanerStateController) cleanerStateController->InvokeStateChange();
}

void DirtyTableArea::TryClean() {
    if (tableDirtState != TableDirtState::Cleaned) Clean();
}

void DirtyTableArea::ShowMark() {
    if (!exclamationImage) return;
    // From its resting place, so that a second call does not lift it further.
    HideMark();
    exclamationImage->SetActive(true);
    engine::Transform& mark = exclamationImage->GetTransform();
    // Relative to the origin that HideMark has just restored: the mark swings between 0 and 0.5
    // without end.
    engine::tween::LocalMoveY(mark, kMarkLift, kMarkPeriod)
        .Relative()
        .Loops(engine::Tween::kForever, engine::Loop::Yoyo);
    engine::tween::Scale(mark, kMarkScale, kMarkPeriod)
        .Ease(engine::Ease::InOutBack)
        .Loops(engine::Tween::kForever, engine::Loop::Yoyo);
}

void DirtyTableArea::HideMark() {
    if (!exclamationImage) return;
    engine::Transform& mark = exclamationImage->GetTransform();
    engine::tween::KillOf(mark);
    mark.SetLocalPosition(engine::kZero);
    mark.SetLocalScale(engine::kOne);
    exclamationImage->SetActive(false);
}

void DirtyTableArea::SetDirtObject(bool state) {
    SetActive(dirtMask, state);
    // The clean look is the inverse of the dirt mask, so one call swaps both.
    for (const engine::Ref<engine::SceneObject>& clean : cleans) SetActive(clean, !state);
}

// The rewind runs for both states, so the sponge is back at the start whether work begins, ends or
// is broken off.
void DirtyTableArea::SetSpongeActivity(bool state) {
    if (splineController) splineController->speed = speed;
    if (spongeModel) spongeModel->GetObject().SetActive(state);
    if (splineController) {
        if (startPoint) splineController->GetTransform().SetPosition(startPoint->Position());
        splineController->SetProgress(0);
        splineController->SetEnabled(state);
    }
    if (spongeModel && startPoint) spongeModel->SetPosition(startPoint->Position());
}

void DirtyTableArea::SpongeMovement() {
    if (!splineController) return;
    splineController->SetProgress(0);
    splineController->SetEnabled(true);
}

}  // namespace game
