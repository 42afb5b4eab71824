/*
 * Runs rats along splines. A plain rat is hidden and halted by LoadTask, shows itself after a
 * delay, runs from the nearest point of its path and is destroyed at the end. A runner rat
 * survives the end of its path and stops at listed stations. Its rest timer is the one source of
 * its state: LoadSpeedTasks reads it to set speed, animation and effects, so it must run after
 * each start or finish of the timer.
 */
#include "digging/rats/rat.h"

#include <algorithm>

#include "digging/blocks/block.h"
#include "engine/animation/animator.h"
#include "engine/world/scene_object.h"
#include "foundation/interaction/interactable_item_handler.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/timers/timer_element.h"
#include "presentation/effects/renderer_effects.h"
#include "prison/day_cycle/day_cycle_manager.h"

namespace game {
namespace {

constexpr float kDanceFade = 0.25f;

}  // namespace

const RatSpawnData& Rat::Data() { return RemoteManager::Config().ratSpawnData; }

void Rat::Init() {
    // OnEndReach is virtual, so a RunnerRat gets its own empty version and is not destroyed here.
    splineController->onEndReached.Add(this, &Rat::OnEndReach);
    meshRandomizer->PlayEffect();
}

void Rat::LoadTask(engine::Spline& spline, const Block& block, const RatSpawnData& data, float delay) {
    parent->SetActive(false);
    splineController->speed = 0;
    // The path must be set before LoadPosition, which looks for the nearest point on it.
    splineController->SetPath(spline);
    LoadPosition(block);
    StartRoutine(RunAfter(delay, data.ratSpeed));
}

// Takes plain values, because references given to LoadTask may no longer hold after the wait.
engine::Routine Rat::RunAfter(float delay, float speed) {
    co_await engine::Seconds(delay);
    parent->SetActive(true);
    splineController->speed = speed;
}

void Rat::LoadPosition(const Block& block) { LoadPosition(block.GetTransform().Position()); }

void Rat::LoadPosition(engine::Vector3 position) {
    splineController->SetDistance(splineController->Path()->NearestDistance(position));
}

void Rat::OnEndReach(const engine::SplineMoveEvent&) { engine::Destroy(GetObject()); }

void RunnerRat::Init() {
    // A disabled runner removes its path along with itself, and returns before it subscribes to
    // anything.
    if (!Data().rat2Enabled) {
        engine::Destroy(splineController->Path()->GetObject());
        engine::Destroy(GetObject());
        return;
    }
    Rat::Init();
    LoadSpeedTasks();
    splineController->onControlPointReached.Add(this, &RunnerRat::WaitAt);
    restTimer->onTimerFinished.Add(this, &RunnerRat::LoadSpeedTasks);
    interactableItemHandler->onCurrentStateChanged.Add(this, &RunnerRat::OnCompanyChanged);
    DayCycleManager::onDayChanged.Add(this, &RunnerRat::OnDayChanged);
}

// The day event is static and outlives the rat, so its handler has to be taken off.
void RunnerRat::OnDestroy() { DayCycleManager::onDayChanged.RemoveAll(this); }

void RunnerRat::WaitAt(const engine::SplineMoveEvent& event) {
    const auto stop = std::ranges::find(stopStations, event.point, &RatStopStation::segment);
    // Points that are not listed as stations are passed without a stop.
    if (stop != stopStations.end()) TryWaitForAWhile(stop->waitDuration, stop->danceEnabled);
}

void RunnerRat::TryWaitForAWhile(float duration, bool danceEnabled) {
    if (IsRunningForced()) return;
    LoadAnimation(danceEnabled);
    // Started before LoadSpeedTasks, which would otherwise find the timer idle, keep the rat
    // running and switch the dance off.
    restTimer->StartTimer(duration);
    LoadSpeedTasks();
}

void RunnerRat::LoadAnimation(bool danceEnabled) {
    if (danceEnabled) animator->CrossFade(danceClip->Name(), kDanceFade);
    SetDancing(danceEnabled);
}

void RunnerRat::LoadSpeedTasks() {
    const bool isResting = restTimer->Enabled();
    // Only ends a dance; LoadAnimation is what begins one, since not each stop has it.
    if (!isResting) SetDancing(false);
    walkingEffects.SetActivity(!isResting);
    animator->SetBool(IsResting, isResting);
    splineController->speed = isResting ? 0 : Data().rat2Speed;
}

bool RunnerRat::IsRunningForced() const {
    return interactableItemHandler->AnyItem() || PersistManager::Instance()->IsNight();
}

void RunnerRat::OnDayChanged(bool isDay) {
    // Nightfall cuts a rest short.
    if (!isDay) restTimer->FinishTimer(true);
}

void RunnerRat::OnCompanyChanged() {
    // The event tells only that something changed, so the rest ends only if the rat is now
    // disturbed or it is night.
    if (restTimer->Enabled() && IsRunningForced()) restTimer->FinishTimer(true);
}

}  // namespace game
