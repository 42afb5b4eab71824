/*
 * Drives the quest card from the events of QuestController and QuestItem. A selected quest either
 * updates the panel in place, swaps it through a timed routine, or brings in the first panel; the
 * end of the day's work swaps in the way back to the mine, and passing a cell's door dismisses
 * that. _activeQuest holds what the card stands for and has to be set before the texts are
 * written, because they read their numbers from it. The flags _currentStatus, _questComplete and
 * _dailyQuestDone decide which of these paths an event takes.
 */
#include "quests/core/quest_canvas.h"

#include <fmt/format.h>

#include <cmath>

#include "digging/level/level_data_helper.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "firstplay/onboarding/onboarding.h"
#include "firstplay/onboarding/onboarding_arrows.h"
#include "firstplay/onboarding/onboarding_cam_controller.h"
#include "foundation/bars/fill_bar_controller.h"
#include "foundation/levels/level_extensions.h"
#include "foundation/levels/level_references.h"
#include "presentation/audio/sound_manager.h"
#include "prison/player/player_brain.h"
#include "quests/core/quest_controller.h"
#include "quests/core/quest_data_asset.h"
#include "quests/core/quest_item.h"

namespace game {
namespace {

namespace tween = engine::tween;

/// Every fade, slide, punch and pause takes this long.
constexpr float kBeat = 0.6f;
/// Between one panel's leaving and the next one's coming.
constexpr float kSwapGap = 0.25f;
constexpr float kBarDuration = 0.25f;
constexpr float kExpandDuration = 0.5f;
// How long SetCanvasState ignores calls after the card has closed.
constexpr float kFadeRefusalDuration = 2;
constexpr float kCardPunch = 0.015f;
constexpr float kIconPunch = 0.1f;

/// A level that is still loading has no player yet.
RoomPartType PlayerRoomState() {
    if (!LevelReferences::HasInstance() || !LevelReferences::Instance()->playerBrain) return RoomPartType::Outside;
    return LevelReferences::Instance()->playerBrain->PlayerRoomState();
}

const QuestTypeDataAsset& RoomQuestKind() { return *QuestController::Instance()->GetRoomQuest().QuestData(); }
// Its type is None, so progress reports of real quests do not match it and leave the card alone.
QuestData Placeholder() { return {QuestType::None, 1, 1, 1, false, QuestController::GetQuestCount()}; }

// A running punch is completed first, so that the new one starts from the resting scale and
// repeated kicks do not add up.
engine::Tween Kick(engine::Transform& transform, float strength) {
    tween::CompleteOf(transform);
    return tween::PunchScale(transform, engine::kOne * strength, kBeat, 1, 1);
}

/// Where `place` is, as a local position of `mover`.
engine::Vector3 LocalPlaceFor(const engine::Transform& mover, const engine::Transform& place) {
    // The mover needs a parent, since its local position is measured in the parent's space.
    return mover.Parent()->InverseTransformPoint(place.Position());
}

}  // namespace

void QuestCanvas::OnToggle(bool state) {
    _isExpanded = !state;
    tween::KillOf(GetTransform());
    // What scales is expandRect, but the tween is filed under this component's transform. That is
    // how the KillOf above finds an earlier toggle that is still running.
    tween::ScaleY(*expandRect, _isExpanded ? 1 : 0, kExpandDuration)
        .Ease(_isExpanded ? engine::Ease::OutBack : engine::Ease::InBack)
        .Target(GetTransform());
}

void QuestCanvas::OnPopupStatusChanged(bool state) {
    // Without this check, a closing popup would reveal a card that has nothing to show.
    if (_currentStatus) SetCanvasState(state, 0);
}

void QuestCanvas::ShowBoarding() {
    if (PlayerRoomState() == RoomPartType::Mine || !_showState) return;
    if (tutorialTriggerDisabled || LevelDataHelper::CurrentLevelData().isQuestLevel) {
        return OnTutorialButtonClicked.Raise();
    }

    TriggerButtonEffect();
    // With no open quest, the way back to the mine is shown instead. The argument of value_or is
    // evaluated in either case, so the room quest's kind has to resolve even while a quest is
    // open.
    const std::string showId = QuestController::Instance()->GetCurrentQuestId().value_or(RoomQuestKind().id);
    Onboarding::Instance()->items->camController->StartOnboarding(showId);
}

void QuestCanvas::TriggerButtonEffect() {
    SoundManager::Instance()->PlaySound("button");
    boardButton->SetInteractable(false);
    // The button stays locked for the length of the punch, 0.6 seconds, so one press cannot run
    // into the next.
    Punch().OnComplete(this, [this] { boardButton->SetInteractable(true); });
}

void QuestCanvas::OnEnable() {
    QuestItem::onQuestCompleted.Add(this, &QuestCanvas::ShowDoneMarks);
    QuestController::onQuestSkipped.Add(this, &QuestCanvas::ShowDoneMarks);
    QuestController::onQuestSelected.Add(this, &QuestCanvas::OnQuestSelected);
    QuestItem::OnProgressUpdate.Add(this, &QuestCanvas::OnUpdateProgression);
    QuestController::OnEnterRoom.Add(this, &QuestCanvas::OnEnterRoom);
    QuestController::OnDailyQuestsCompleted.Add(this, &QuestCanvas::OnDailyQuestCompleted);
    QuestController::OnDailyQuestsAlreadyCompleted.Add(this, &QuestCanvas::OnDailyQuestAlreadyCompleted);
    boardButton->onClick.Add(this, &QuestCanvas::ShowBoarding);
    OnButtonEffectRequested.Add(this, &QuestCanvas::TriggerButtonEffect);

    // The expandable part starts collapsed: a height of 0, with the other two axes left at 1 for
    // OnToggle to scale only Y.
    _isExpanded = false;
    expandRect->SetLocalScale({1, 0, 1});
}

void QuestCanvas::OnDisable() {
    QuestItem::onQuestCompleted.RemoveAll(this);
    QuestController::onQuestSkipped.RemoveAll(this);
    QuestController::onQuestSelected.RemoveAll(this);
    QuestItem::OnProgressUpdate.RemoveAll(this);
    QuestController::OnEnterRoom.RemoveAll(this);
    QuestController::OnDailyQuestsCompleted.RemoveAll(this);
    QuestController::OnDailyQuestsAlreadyCompleted.RemoveAll(this);
    // Clear drops every listener of the button, not just the one added in OnEnable.
    if (boardButton) boardButton->onClick.Clear();
    OnButtonEffectRequested.RemoveAll(this);
    // The flag is static and outlives this card. Left at true, it would report a panel in view
    // after the card is gone.
    SetShowState(false);
}

void QuestCanvas::OnQuestSelected(const QuestData& quest) {
    // Every level that opens selects the current quest again: one that the card already holds, or is bringing in,
    // stays where it is rather than leave and come back.
    const bool held = _questComplete && !_dailyQuestDone && quest.questType == _activeQuest.questType;
    _currentStatus = true;
    // Must follow the comparison above, which needs the previous quest, and precede the text
    // updates below, which read the new one.
    _activeQuest = quest;
    // The way back to the mine is still up when the player never passed the cell's door last night.
    _dailyQuestDone = false;
    // The room quest hides the bar, so a real quest has to bring it back.
    SetBarActive(true);
    tween::CompleteOf(*content);
    SetCanvasState(true, kBeat);

    if (held) {
        // A swap under way brings in the latest of it when its panel arrives.
        if (_swap) return;
        // Stops a bar animation under way, which would otherwise go on and overwrite the amount
        // set next.
        questFillBarController->KillProcess();
        questFillBarController->SetFillAmount(quest.progresion);
        SetProgressText(quest.progresion);
    } else if (std::exchange(_questComplete, true)) {
        _swap = StartRoutine(SwapTo(quest));
    } else {
        BringFirstPanelIn();
        ShowQuest(quest);
    }
}

void QuestCanvas::OnUpdateProgression(float ratio, const QuestData& quest) {
    if (quest.questType != _activeQuest.questType) return;
    // Kept here as well as on the bar, because a swap under way takes its final numbers from
    // _activeQuest.
    _activeQuest.progresion = ratio;
    questFillBarController->SetFillAmountWithTween(ratio, kBarDuration);
    SetProgressText(ratio);
}

void QuestCanvas::OnDailyQuestCompleted() {
    _activeQuest = Placeholder();
    // Cleared so that the next day's first quest comes in as a first panel rather than as a swap.
    _questComplete = false;
    _dailyQuestDone = true;
    ShowDoneMarks();
    StartRoutine(SwapToRoomQuest());
}

void QuestCanvas::OnDailyQuestAlreadyCompleted() {
    // A card in use already shows something, or is changing, and is left alone.
    if (_currentStatus) return;

    _currentStatus = _dailyQuestDone = true;
    _activeQuest = Placeholder();
    boardButton->SetInteractable(true);
    SetCanvasState(true, kBeat);
    // Goes before ShowRoomQuest: it shrinks the icon to nothing, and the fade then grows it to
    // full size.
    BringFirstPanelIn();
    ShowRoomQuest();
}

void QuestCanvas::OnEnterRoom() {
    if (!_dailyQuestDone) return;

    if (!LevelExtensions::IsUnlocked(SceneType::Dig2) && Onboarding::HasInstance()) {
        Onboarding::Instance()->items->worldArrow->SetActivity(false);
    }
    ShowDoneMarks();
    StartRoutine(Dismiss());
}

// The quest is taken by value because the routine runs on long after the caller's reference may be
// gone. The old panel needs 1.2 seconds of pause and 0.6 of sliding, and with the gap of 0.25 the
// new one starts about 2.05 seconds after the call.
engine::Routine QuestCanvas::SwapTo(QuestData quest) {
    co_await TakePanelOut();
    co_await engine::Seconds(kSwapGap);

    // Work may have been done while the old panel was leaving.
    if (quest.questType == _activeQuest.questType) quest = _activeQuest;
    QuestShowStarted.Raise();
    SetShowState(true);
    Slide(true).OnComplete(this, [this] { boardButton->SetInteractable(true); });
    ShowQuest(quest);
}

engine::Routine QuestCanvas::SwapToRoomQuest() {
    co_await TakePanelOut();
    // The player may have gone in while the panel was leaving. The instruction is then pointless,
    // and the card closes instead.
    if (PlayerRoomState() != RoomPartType::Outside) {
        CompleteAll();
        co_return;
    }
    co_await engine::Seconds(kSwapGap);

    QuestShowStarted.Raise();
    SetShowState(true);
    Slide(true);
    ShowRoomQuest().OnComplete(this, [this] { boardButton->SetInteractable(true); });
}

engine::Routine QuestCanvas::Dismiss() {
    Punch();
    // Two beats, 1.2 seconds, leave the done marks time to fade in and be seen before the panel
    // goes.
    co_await engine::Seconds(2 * kBeat);
    SetShowState(false);
    co_await Slide(false);
    CompleteAll();
}

engine::Routine QuestCanvas::TakePanelOut() {
    Punch();
    Kick(questIcon->GetTransform(), kIconPunch);
    // Locked after the punch, because Punch completes an earlier one, and the completion of a
    // button press unlocks the button.
    boardButton->SetInteractable(false);
    co_await engine::Seconds(2 * kBeat);

    FadeIcon(false);
    FadeDoneMarks(false);
    SetShowState(false);
    co_await Slide(false);
}

void QuestCanvas::BringFirstPanelIn() {
    // The delay equals the fade of the canvas, so the panel starts to slide when the card is fully
    // visible. The show state changes at that moment, not at the call.
    Slide(true).Delay(kBeat).OnStart(this, [] { SetShowState(true); });
    questIcon->GetTransform().SetLocalScale(engine::kZero);
}

void QuestCanvas::CompleteAll() {
    // Has to come before RefuseFades, which makes SetCanvasState ignore calls, this one included.
    SetCanvasState(false, kBeat);
    StartRoutine(RefuseFades());
    boardButton->SetInteractable(true);
    FadeDoneMarks(false);
    // The card counts as in use until the icon is gone. Popups that close meanwhile cannot bring
    // it back, because fades are being refused.
    FadeIcon(false).OnComplete(this, [this] { _currentStatus = false; });
    SetBarActive(true);
    _dailyQuestDone = false;
}

engine::Routine QuestCanvas::RefuseFades() {
    _toggleDisabled = true;
    co_await engine::Seconds(kFadeRefusalDuration);
    _toggleDisabled = false;
}

void QuestCanvas::ShowQuest(const QuestData& quest) {
    ShowKind(*QuestController::Instance()->GetQuestData(quest.questType));
    questFillBarController->KillProcess();
    questFillBarController->SetFillAmount(quest.progresion);
}

engine::Tween QuestCanvas::ShowRoomQuest() {
    SetBarActive(false);
    return ShowKind(RoomQuestKind());
}

engine::Tween QuestCanvas::ShowKind(const QuestTypeDataAsset& kind) {
    questIcon->SetSprite(kind.icon);
    SetTexts(kind.description, kind.usePercentage, kind.useMagnifier, kind.textIndex);
    return FadeIcon(true);
}

void QuestCanvas::SetTexts(const std::string& text, bool isPercentage, bool useMagnifier, int index) {
    magnifierObject->SetActive(useMagnifier);
    questText->SetText(text);
    // The index comes from the quest's kind and must name an existing slot; at() throws otherwise.
    questText->GetTransform().SetLocalPosition(LocalPlaceFor(questText->GetTransform(), *textSlots.at(index)));
    _isPercentage = isPercentage;
    SetProgressText(_activeQuest.progresion);
}

void QuestCanvas::SetProgressText(float ratio) {
    const int total = _activeQuest.maxCount;
    // Percentages are printed as they come, while counts are clamped and rounded: a ratio of 0.25
    // gives "25.0 %", or with a total of 10 it gives 2.5, which rounds to "3/10".
    questProgressText->SetText(_isPercentage
                                   ? fmt::format("{:.1f} %", ratio * 100)
                                   : fmt::format("{}/{}", std::lround(engine::Clamp01(ratio) * total), total));
}

void QuestCanvas::SetBarActive(bool isActive) { questFillBarController->GetObject().SetActive(isActive); }

void QuestCanvas::SetShowState(bool state) {
    _showState = state;
    OnWillChange.Raise(state);
}

void QuestCanvas::SetCanvasState(bool state, float duration) {
    if (_toggleDisabled) return;
    tween::Kill(GetObject());
    // The id is what the Kill above looks for, so a new fade replaces the old one. Touches are
    // switched at once, without waiting for the fade to end.
    tween::Fade(*canvasAlpha, state ? 1 : 0, duration).Id(GetObject());
    canvasAlpha->SetInteractable(state);
    canvasAlpha->SetBlocksTouches(state);
}

engine::Tween QuestCanvas::Slide(bool isIn) {
    const engine::Transform& place = isIn ? *questMovePoint : *questHolderHidePoint;
    return tween::LocalMove(*questHolder, LocalPlaceFor(*questHolder, place), kBeat);
}

engine::Tween QuestCanvas::Punch() { return Kick(*content, kCardPunch); }

engine::Tween QuestCanvas::FadeIcon(bool isIn) {
    tween::Fade(*questIcon, isIn ? 1 : 0, kBeat);
    // The scale tween stands for both motions, which last equally long, so callers can chain on
    // it.
    return tween::Scale(questIcon->GetTransform(), isIn ? 1.0f : 0.0f, kBeat);
}

void QuestCanvas::FadeDoneMarks(bool isIn) {
    for (const auto& mark : completeObjects) {
        // Ends an earlier fade first, so that two fades do not pull the same mark in opposite
        // directions.
        tween::CompleteOf(*mark);
        tween::Fade(*mark, isIn ? 1 : 0, kBeat);
    }
}

void QuestTextItem::SetText(std::string value) { text->SetText(std::move(value)); }

void QuestTextItem::SetState(bool state) {
    GetObject().SetActive(state);
    slice->SetActive(state);
    GetTransform().SetAsLastSibling();
}

// There is no separate flag: the stroke that SetState switches is the record of being done.
bool QuestTextItem::IsDone() const { return slice->ActiveSelf(); }

}  // namespace game
