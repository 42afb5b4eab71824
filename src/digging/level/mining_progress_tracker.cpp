/*
 * Turns the progress data of broken blocks into the bar, the stage pins and the diamond gauges,
 * and writes the percentages into the saved record. A progressCount of 0 or more moves the bar and
 * pins; a negative one goes to the area's gauge. When the bar is full the record moves to the next
 * area at once, but the display stays on the old one until FinishDiamond or BeginArea, whichever
 * comes first, clears _finishedStage. A restart or a catch goes back to the last pin. Init has to
 * lay the pins before block events arrive.
 */
#include "digging/level/mining_progress_tracker.h"

#include <algorithm>
#include <cmath>

#include "digging/level/mining_progress_data.h"
#include "digging/level/prison_level.h"
#include "digging/level/prison_level_controller.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "foundation/bars/fill_bar_controller.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/states/game_state_invoker.h"
#include "idle/economy/idle_inventory.h"

namespace game {
namespace {

namespace tween = engine::tween;

/// Shares are summed as floats, so nothing is ever exactly full.
constexpr float kFull = 0.99f;
// Below this a pin loses its tick; between kEmpty and kFull the tick stays as it was.
constexpr float kEmpty = 0.001f;
/// A dig that stands this near to a pin is not rolled back.
constexpr float kPinTolerance = 0.02f;
constexpr int kLastAreaIndex = 6;

constexpr float kStepDuration = 0.25f;
constexpr float kGaugeDuration = 0.5f;
constexpr float kRollbackDuration = 1;
/// What one closing block adds to its gauge.
constexpr float kGaugeStep = 0.25f;
constexpr float kGaugeSlide = -150;
constexpr float kGaugePunch = 1.25f;

PrisonLevelData& Record() { return PersistManager::Instance()->PrisonLevelData(); }

}  // namespace

// Tweens still running on the pin are stopped first, so that an older one can't go on changing the
// fill.
void ProgressSegment::SetFill(float amount, bool tween, float d) {
    image->KillProcess();
    tick->KillProcess();
    if (!tween) d = 0;

    image->SetFillAmountWithTween(amount, d);
    if (amount > kFull) tick->SetFillAmountWithTween(1, d);
    if (amount < kEmpty) tick->SetFillAmountWithTween(0, d);
}

void ProgressSegment::SetFillWithAction(float amount, bool tween, float d, std::function<void()> onComplete) {
    if (!tween) d = 0;
    image->SetFillAmountWithTween(amount, d, std::move(onComplete), {});
    tick->SetFillAmountWithTween(0, d);
}

// A catch and a restart share one handler; if both are raised, the second finds the record at the
// pin and returns.
void MiningProgressTracker::OnEnable() {
    PrisonLevel::onBlockProgress.Add(this, &MiningProgressTracker::OnMiningProgress);
    PrisonLevelController::onRestartClicked.Add(this, &MiningProgressTracker::OnRestartClicked);
    PrisonLevelController::onCaught.Add(this, &MiningProgressTracker::OnRestartClicked);
}

void MiningProgressTracker::OnDisable() {
    PrisonLevel::onBlockProgress.RemoveAll(this);
    PrisonLevelController::onRestartClicked.RemoveAll(this);
    PrisonLevelController::onCaught.RemoveAll(this);
}

void MiningProgressTracker::Init() {
    // The width has to be read first, because SetStagePins divides it among the pins.
    _folderSizeX = segmentFolder->Width();
    SetStagePins(PrisonLevelController::Instance()->GetAreaStageCount());

    const PrisonLevelData& record = Record();
    _currentProgressRatio = record.stageClearPercentage;
    fillBarController->SetFillAmount(_currentProgressRatio);

    // With a stageIndex of 2, pins 0 and 1 are full and pin 2 gets lastSegmentPercentage. The min
    // keeps a larger saved index inside the list.
    for (int i = 0; i < std::min(record.stageIndex, _usedSegmentCount); ++i) _usedSegments[i]->SetFill(1, false, 0);
    SelectSegment(record.stageIndex);
    _currentSegment->SetFill(record.lastSegmentPercentage, false, 0);

    ShowSavedDiamonds(record.areaIndex);
}

// The pin objects are destroyed while the lists still refer to them; Init then lays new ones from
// the record.
void MiningProgressTracker::ResetComponents() {
    for (const auto& segment : _usedSegments) engine::Destroy(segment->GetObject());
    for (const auto& segment : _unusedSegments) engine::Destroy(segment->GetObject());
    _usedSegments.clear();
    _unusedSegments.clear();
    _currentDiamondFill = nullptr;
    _currentSegment = nullptr;
    _usedSegmentCount = 0;
    _folderSizeX = 0;
    _currentProgressRatio = 0;
    _finishedStage = false;
    Init();
}

// Segments.

void MiningProgressTracker::SetStagePins(int amount) {
    _unusedSegments.insert(_unusedSegments.end(), _usedSegments.begin(), _usedSegments.end());
    _usedSegments.clear();

    for (int i = 1; i <= amount; ++i) {
        ProgressSegment& segment = TakeSegment();
        engine::Transform& place = segment.GetTransform();
        // Pins stand at the stage ends: 4 pins on a width of 400 get x = 100, 200, 300 and 400.
        place.SetLocalPosition({_folderSizeX / static_cast<float>(amount) * static_cast<float>(i), 0, 0});
        place.SetLocalScale(engine::kOne);
        segment.SetFill(0, false, 0);
        // The bar's end has the diamond in place of a pin.
        segment.GetObject().SetActive(i != amount);
        _usedSegments.emplace_back(segment);
    }
    _usedSegmentCount = static_cast<int>(_usedSegments.size());
    for (const auto& spare : _unusedSegments) spare->GetObject().SetActive(false);
}

ProgressSegment& MiningProgressTracker::TakeSegment() {
    if (_unusedSegments.empty()) {
        return *segmentTemplate->Instantiate(&segmentFolder->GetTransform()).GetComponent<ProgressSegment>();
    }
    ProgressSegment& spare = *_unusedSegments.front();
    _unusedSegments.erase(_unusedSegments.begin());
    return spare;
}

// An index out of range goes to the nearest pin: with 4 pins, 7 gives 3 and -1 gives 0. With no
// pins it gives 0, on which SelectSegment's at() throws.
int MiningProgressTracker::UsedSegmentIndex(int i) const { return std::max(0, std::min(i, _usedSegmentCount - 1)); }

void MiningProgressTracker::SelectSegment(int index) { _currentSegment = _usedSegments.at(UsedSegmentIndex(index)); }

void MiningProgressTracker::EmptySegments() {
    for (const auto& segment : _usedSegments) segment->SetFill(0, false, 0);
}

// Digging.

void MiningProgressTracker::OnMiningProgress(const MiningProgressData& data) {
    if (data.progressCount < 0) {
        UpdateDiamondProgress(data);
        return;
    }

    PrisonLevelData& record = Record();
    const float previous = _currentProgressRatio;
    _currentProgressRatio += data.progreesPercentage;
    record.stageClearPercentage = _currentProgressRatio;
    // Taken before BookStage, which zeroes the ratio and stops at kLastAreaIndex: in the last of 7
    // areas the share would otherwise fall from 1 to 6/7.
    record.levelClearPercentage = LevelPercentage(record);
    fillBarController->SetFillAmountWithTween(_currentProgressRatio, kStepDuration);

    if (_finishedStage) {
        BeginArea(data);
        return;
    }
    if (data.locationIndex < _usedSegmentCount) FillSegment(data, previous, record);
    BookStage(data, record);

    PersistManager::Instance()->SaveData();
    // Raised after the record is written, as LevelProgressEventInvoker reads the share from there.
    OnLevelPercentageChanged.Raise();
}

// Areas weigh the same: with 5 areas, area 2 at half its bar gives 2/5 + 0.5/5 = 0.5.
float MiningProgressTracker::LevelPercentage(const PrisonLevelData& record) const {
    const float areaCount = static_cast<float>(PrisonLevelController::Instance()->GetLevelAreaCount());
    return static_cast<float>(record.areaIndex) / areaCount + _currentProgressRatio / areaCount;
}

// The player digs on without having gone up into the last area's cell.
void MiningProgressTracker::BeginArea(const MiningProgressData& data) {
    SelectSegment(data.locationIndex);
    MoveToPassedRow(GetDiamondFill(data.areaIndex - 1));
    GetDiamondFill(data.areaIndex).GetObject().SetActive(true);
    EmptySegments();
    _finishedStage = false;
}

void MiningProgressTracker::FillSegment(const MiningProgressData& data, float previous, PrisonLevelData& record) {
    SelectSegment(data.locationIndex);

    const float stages = static_cast<float>(data.progressCount);
    const float stage = static_cast<float>(data.locationIndex);
    // With 4 stages, stage 1 runs from 0.25 to 0.5 and its pin starts to fill at 0.375; a ratio of
    // 0.4375 gives a fill of 0.5.
    const float start = stage / stages + 1 / (2 * stages);
    const float end = (stage + 1) / stages;
    if (_currentProgressRatio <= start) return;

    const float fill = (_currentProgressRatio - start) / (end - start);
    const auto show = [segment = _currentSegment, fill] { segment->SetFill(fill, true, kStepDuration); };
    // Going from 0.3 to 0.4 past a start of 0.375 waits 0.75 of kStepDuration. The divisor can't
    // be 0 here, since the ratio has just risen past the start.
    if (previous <= start) {
        // It waits for the bar to get there.
        tween::DelayedCall(&*_currentSegment, kStepDuration * (start - previous) / data.progreesPercentage, show);
    } else {
        show();
    }
    // A full pin is saved as 0 because the value then stands for the next stage's pin, which
    // starts empty.
    record.lastSegmentPercentage = fill >= kFull ? 0 : fill;
}

void MiningProgressTracker::BookStage(const MiningProgressData& data, PrisonLevelData& record) {
    // The full bar is tested first, so the area's last pin sets stageIndex back to 0 instead of
    // raising it.
    if (_currentProgressRatio >= kFull) {
        _currentProgressRatio = 0;
        record.stageIndex = 0;
        record.stageClearPercentage = 0;
        record.areaIndex = std::clamp(record.areaIndex + 1, 0, kLastAreaIndex);
        _finishedStage = true;
    } else if (data.pinProgress) {
        IdleInventory::Instance()->GainExperience(data.experienceReward);
        ++record.stageIndex;
    }
}

void MiningProgressTracker::OnRestartClicked() {
    if (_finishedStage) return;

    PrisonLevelData& record = Record();
    const int stageCount = PrisonLevelController::Instance()->GetAreaStageCount();
    const float lastPin = static_cast<float>(record.stageIndex) / static_cast<float>(stageCount);
    // With 2 of 4 stages done the pin is at 0.5: a saved 0.51 stays, while 0.6 goes back to 0.5.
    if (std::abs(lastPin - record.stageClearPercentage) < kPinTolerance) return;

    record.stageClearPercentage = lastPin;
    record.lastSegmentPercentage = 0;
    record.levelClearPercentage = LevelPercentage(record);
    PersistManager::Instance()->SaveData();

    for (const auto& gauge : diamondFills) gauge->ClearFillAmountWithTween(gauge->currentAmount, kGaugeDuration);
    _currentProgressRatio = lastPin;
    // The pin empties first and the bar follows on its completion. The callback holds its own
    // copies of the bar's reference and the pin's position, not this.
    _currentSegment->SetFillWithAction(0, true, kGaugeDuration, [bar = fillBarController, lastPin] {
        bar->SetFillAmountWithTween(lastPin, kRollbackDuration);
    });
}

// Diamonds. The one of room a + 1 is at the end of area a.

FillBarController& MiningProgressTracker::GetDiamondFill(int index) const {
    const int last = static_cast<int>(diamondFills.size()) - 1;
    return *diamondFills.at(std::max(0, std::min(index, last)));
}

void MiningProgressTracker::ShowSavedDiamonds(int areaIndex) {
    const std::vector<int>& collected = PersistManager::Instance()->CollectedRoomDiamonds();
    // Diamond ids count from 1 and gauges from 0, so id 3 hides gauge 2.
    for (const int id : collected) GetDiamondFill(id - 1).GetObject().SetActive(false);

    // With a saved area of 2 and diamond 1 collected, gauge 1 goes to the passed row and gauge 2
    // stays in place. The size check keeps GetDiamondFill from clamping and handling the last
    // gauge twice.
    for (int area = 0; area <= areaIndex && area < std::ssize(diamondFills); ++area) {
        if (std::ranges::count(collected, area + 1) > 0) continue;
        FillBarController& gauge = GetDiamondFill(area);
        gauge.GetObject().SetActive(true);
        if (area != areaIndex) MoveToPassedRow(gauge);
    }
}

void MiningProgressTracker::MoveToPassedRow(FillBarController& gauge) {
    gauge.GetTransform().SetParent(&passedDiamondsParent->GetTransform(), engine::Keep::LocalPose);
    gauge.GetTransform().SetLocalPosition(engine::kZero);
    UpdatePassedDiamondsText();
}

void MiningProgressTracker::UpdatePassedDiamondsText() {
    const auto count = std::ranges::count_if(passedDiamondsParent->GetTransform().Children(),
                                             [](const auto* child) { return child->GetObject().ActiveSelf(); });
    passedDiamondsText->SetText(count > 0 ? std::to_string(count) : "");
}

void MiningProgressTracker::UpdateDiamondProgress(const MiningProgressData& data) {
    FillBarController& gauge = GetDiamondFill(data.areaIndex);
    const bool isPassed = gauge.GetTransform().IsChildOf(passedDiamondsParent->GetTransform());
    // A passed gauge slides out only when digging turns to it; further blocks on the same gauge
    // just fill it.
    if (isPassed && _currentDiamondFill != engine::Ref<FillBarController>(gauge)) BringToFront(gauge);

    gauge.AddFillAmountWithTween(kGaugeStep, kGaugeDuration);
    if (!data.pinProgress) return;

    // Waits for the gauge's fill to end. The area is captured by value, as data is a reference
    // that may be gone by then.
    tween::PunchScale(gauge.GetTransform(), engine::kOne * kGaugePunch, 1, 1, 1)
        .Delay(kGaugeDuration)
        .Ease(engine::Ease::OutBack)
        .OnComplete(this, [this, area = data.areaIndex] { FinishDiamond(area); });
}

void MiningProgressTracker::BringToFront(FillBarController& gauge) {
    _currentDiamondFill = gauge;
    engine::Transform& place = gauge.GetTransform();
    tween::LocalMoveX(place, kGaugeSlide, kStepDuration).OnComplete([&place] {
        place.SetAsLastSibling();
        tween::LocalMoveX(place, 0, kStepDuration);
    });
}

void MiningProgressTracker::FinishDiamond(int areaIndex) {
    if (_finishedStage) {
        // On the last gauge the index clamps to that same one, so the hiding below has to come
        // after this.
        GetDiamondFill(areaIndex + 1).GetObject().SetActive(true);
        fillBarController->SetFillAmountWithTween(0, kStepDuration);
        EmptySegments();
        _finishedStage = false;
    }
    GetDiamondFill(areaIndex).GetObject().SetActive(false);
    UpdatePassedDiamondsText();
}

void LevelProgressEventInvoker::OnEnable() {
    MiningProgressTracker::OnLevelPercentageChanged.Add(this, &LevelProgressEventInvoker::LoadInvokerData);
}

void LevelProgressEventInvoker::OnDisable() { MiningProgressTracker::OnLevelPercentageChanged.RemoveAll(this); }

void LevelProgressEventInvoker::LoadInvokerData() {
    levelProgressInvoker->SetActiveState(true, Record().levelClearPercentage);
}

}  // namespace game
