/*
 * Runs the mop quest's floor and the sign that shows its progress. Selection starts DirtyFloor,
 * which opens the mop zone, lets the dirt fade run and then switches the counter on. From there
 * each counter update becomes progress, and the quest completes at 1. Skipping leads to the same
 * Complete with a different currency id, so both ways clean the floor, give the machine back and
 * pay through one path.
 */
#include "quests/mop/mop_area.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/physics/painting.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "foundation/analytics/event_id.h"
#include "foundation/bars/fill_bar_controller.h"
#include "foundation/levels/level_references.h"
#include "prison/money/currency_spawner.h"
#include "quests/core/quest_canvas.h"
#include "quests/core/quest_controller.h"
#include "quests/mop/mop_zone.h"

namespace game {
namespace {

constexpr float kDirtFadeSpeed = 0.6f;
constexpr float kDirtyingDuration = 5;
/// Where the band of light is off the floor, on either side.
constexpr float kShineRest = 1.1f;
constexpr int kRewardPointTries = 10;
constexpr float kRewardScatter = 2.5f;
constexpr float kRewardSampleRadius = 5;

}  // namespace

void MopArea::CleanFloorInstantly() {
    // Dirtying that went on would end by measuring the clean floor, and complete the quest again.
    StopRoutine(_dirtying);
    QuestCanvas::QuestShowStarted.RemoveAll(this);

    // Must come before the floor is cleared, or the counter could take the clean floor for the
    // player's work.
    changeCounter->SetEnabled(false);
    SetFloor(false);
    OnProgressUpdate.Raise(1, questData);
    Shine();
    mopZone->OnFloorCleaned();
}

std::string MopArea::LogString() const {
    return fmt::format("Ratio:{} QuestData:{} {}", changeCounter->Ratio(), questData.progresion, questData.isComplete);
}

void MopArea::OnEnable() {
    QuestItem::OnEnable();
    SetFloor(false);
    changeCounter->onUpdated.Add(this, &MopArea::OnCounterUpdated);
    _filter = {engine::Navigation::FindAgentType("MopMachine"), engine::Navigation::AreaMask("CleanArea")};
}

void MopArea::OnDisable() {
    QuestItem::OnDisable();
    if (changeCounter) changeCounter->onUpdated.RemoveAll(this);
}

void MopArea::OnDestroy() { QuestCanvas::QuestShowStarted.RemoveAll(this); }

void MopArea::OnQuestSelected(const QuestData& quest) {
    questCompleted = false;
    // A count of 80 gives 0.8. The clamp turns a count of 0 into 0.01, so OnCounterUpdated never
    // divides by zero.
    _completeRatio = static_cast<float>(engine::Clamp(quest.count, 1, 100)) / 100;
    // A second selection during the wait must not leave two dirtyings running.
    StopRoutine(_dirtying);
    _dirtying = StartRoutine(DirtyFloor());
    InvokeProgress(0.0f);
}

void MopArea::SkipQuest(const QuestData&, const std::string& currencyId) {
    if (!IsQuestTypeMatch(questData.questType)) return;
    QuestController::Instance()->SetCurrencyId(currencyId);
    Complete();
}

engine::Routine MopArea::DirtyFloor() {
    floorDirtFade->speed = kDirtFadeSpeed;
    // Removing first keeps a single subscription when the quest is selected again before the
    // canvas was shown.
    QuestCanvas::QuestShowStarted.RemoveAll(this);
    QuestCanvas::QuestShowStarted.Add(this, &MopArea::OnQuestShowStarted);
    floorDirtTexture->color = engine::kWhite;
    mopZone->SetActiveState(true);
    // The counter stays off during this wait, so the floor is not measured while the fade runs.
    co_await engine::Seconds(kDirtyingDuration);

    changeCounter->SetEnabled(true);
    SetFloor(true);
}

void MopArea::OnQuestShowStarted() {
    OnProgressUpdate.Raise(0, questData);
    QuestCanvas::QuestShowStarted.RemoveAll(this);
}

void MopArea::SetFloor(bool isDirty) {
    floorDirtFade->speed = 0;
    floorDirtTexture->color = engine::kWhite.WithAlpha(isDirty ? 1 : 0);
    floorDirtTexture->Activate();
    floorDirtTexture->Clear();
}

void MopArea::OnCounterUpdated() {
    // Progress is relative to the target: with 80 percent to clean, a ratio of 0.6 shows as 0.75,
    // and 0.8 completes the quest.
    const float ratio = changeCounter->Ratio() / _completeRatio;
    questData.progresion = ratio;
    OnProgressUpdate.Raise(ratio, questData);
    InvokeProgressWithDelay();
    if (ratio < 1) return;

    QuestController::Instance()->SetCurrencyId(EventId::Free);
    Complete();
}

void MopArea::Complete() {
    // Read before the calls below, which pass questData to listeners and complete the quest.
    const int reward = questData.moneyReward;
    CleanFloorInstantly();
    const auto saved = QuestController::GetQuestWithType(QuestType::Mop);
    // Without a saved mop quest the floor is still cleaned and the machine returned, but nothing
    // is completed or paid.
    if (!saved) return;

    // Reports the full saved count, also when the quest was skipped.
    QuestController::Instance()->UpdateQuest(QuestType::Mop, saved->second.count);
    CompleteQuest();
    if (!QuestController::QuestRewardDisabled) {
        const engine::Vector3 place = RandomPointNear(LevelReferences::Instance()->playerTransform->Position());
        currencySpawner->GetTransform().SetPosition(place);
        currencySpawner->SpawnCurrency(place, reward, 1);
    }
    // Comes last: the final progress raised by CleanFloorInstantly must still carry the Mop type
    // to pass the check in MopCanvas.
    questData.questType = QuestType::None;
}

void MopArea::Shine() {
    const auto setOffset = [material = shineRenderer->OwnMaterial()](float offset) {
        material->SetFloat(engine::material_property::kShineOffset, offset);
    };
    // The band sweeps from -1.1 to 1.1 and then jumps back, so that it rests off the floor on the
    // side where the next sweep starts.
    engine::tween::Between(shineRenderer, -kShineRest, kShineRest, shineDuration, setOffset)
        .Ease(engine::Ease::InOutQuint)
        .OnComplete([setOffset] { setOffset(-kShineRest); });
}

engine::Vector3 MopArea::RandomPointNear(engine::Vector3 position) const {
    for (int i = 0; i < kRewardPointTries; ++i) {
        const engine::Vector3 guess = position + engine::Random::InsideUnitSphere() * kRewardScatter;
        if (const auto point = engine::Navigation::SamplePosition(guess, kRewardSampleRadius, _filter)) return *point;
    }
    return position;
}

void MopCanvas::OnSetDirty() { fillBarController->SetFillAmount(0); }
void MopCanvas::OnQuestCompleted(QuestType) { fillBarController->SetFillAmount(1); }

void MopCanvas::OnEnable() {
    QuestItemCanvas::OnEnable();
    QuestItem::OnProgressUpdate.Add(this, &MopCanvas::OnValueUpdated);
}

void MopCanvas::OnDisable() {
    QuestItemCanvas::OnDisable();
    QuestItem::OnProgressUpdate.RemoveAll(this);
}

void MopCanvas::OnValueUpdated(float ratio, const QuestData& quest) {
    // Other quest items raise the same shared event, and their progress must not move this bar.
    if (quest.questType == QuestType::Mop) QuestItemCanvas::OnValueUpdated(ratio, quest);
}

}  // namespace game
