#pragma once

#include <string>
#include <vector>

#include "engine/world/component.h"
#include "quests/core/quest_data.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class Tween;
}  // namespace engine

namespace game {

class FillBarController;
class QuestTypeDataAsset;

/// The HUD's quest card: the current quest with its progress, or the way back to the mine when the work is done.
/// Pressing it shows where to go.
class QuestCanvas : public engine::Component {
public:
    /// With every setting of ShowState.
    inline static engine::Event<bool> OnWillChange;
    /// A panel that replaces another starts to slide in.
    inline static engine::Event<> QuestShowStarted;
    /// The card was pressed, and leaves the answer to the tutorials.
    inline static engine::Event<> OnTutorialButtonClicked;
    /// Raised by whoever answers such a press.
    inline static engine::Event<> OnButtonEffectRequested;

    // Authored.
    engine::Ref<engine::CanvasGroup> canvasAlpha;
    /// Punched for attention.
    engine::Ref<engine::Transform> content;
    /// Slides between the two points.
    engine::Ref<engine::Transform> questHolder;
    engine::Ref<engine::Transform> questMovePoint;
    engine::Ref<engine::Transform> questHolderHidePoint;
    engine::Ref<engine::SceneObject> magnifierObject;
    engine::Ref<engine::Button> toggleButton;
    engine::Ref<engine::Button> boardButton;
    engine::Ref<engine::Transform> expandRect;
    engine::Ref<engine::Label> questText;
    engine::Ref<engine::Label> questProgressText;
    engine::Ref<FillBarController> questFillBarController;
    engine::Ref<engine::Image> questIcon;
    /// The marks of a quest that is done.
    std::vector<engine::Ref<engine::Image>> completeObjects;
    std::vector<engine::Ref<engine::Transform>> textSlots;
    /// Every press is left to the tutorials, not only those in the work rooms.
    bool tutorialTriggerDisabled = false;

    /// Whether the quest panel is in view.
    static bool ShowState() { return _showState; }
    bool IsExpanded() const { return _isExpanded; }

    /// True collapses the expandable part.
    void OnToggle(bool state);
    /// Shows (true) or hides a card that is in use, at once.
    void OnPopupStatusChanged(bool state);
    void ShowBoarding();
    void TriggerButtonEffect();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnQuestSelected(const QuestData& quest);
    void OnUpdateProgression(float ratio, const QuestData& quest);
    void OnDailyQuestCompleted();
    void OnDailyQuestAlreadyCompleted();
    void OnEnterRoom();

    // The card's changes, from beginning to end.
    engine::Routine SwapTo(QuestData quest);
    engine::Routine SwapToRoomQuest();
    engine::Routine Dismiss();
    engine::Routine TakePanelOut();
    void BringFirstPanelIn();
    void CompleteAll();
    engine::Routine RefuseFades();

    // What it shows.
    void ShowQuest(const QuestData& quest);
    engine::Tween ShowRoomQuest();
    engine::Tween ShowKind(const QuestTypeDataAsset& kind);
    void SetTexts(const std::string& text, bool isPercentage, bool useMagnifier, int index);
    void SetProgressText(float ratio);
    void SetBarActive(bool isActive);

    // Single motions.
    static void SetShowState(bool state);
    void SetCanvasState(bool state, float duration);
    engine::Tween Slide(bool isIn);
    engine::Tween Punch();
    engine::Tween FadeIcon(bool isIn);
    void FadeDoneMarks(bool isIn);
    void ShowDoneMarks() { FadeDoneMarks(true); }

    inline static bool _showState = false;

    QuestData _activeQuest;
    bool _isExpanded = false;
    bool _isPercentage = false;
    /// The card is in use.
    bool _currentStatus = false;
    /// A quest's panel is on the card, so that the next one swaps it.
    bool _questComplete = false;
    /// The card shows the way back to the mine.
    bool _dailyQuestDone = false;
    bool _toggleDisabled = false;
    engine::RoutineHandle _swap;
};

/// A line of a quest list, which is struck through when it is done.
class QuestTextItem : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Label> text;
    engine::Ref<engine::SceneObject> slice;

    void SetText(std::string value);
    /// Shows or hides the line with its stroke, and moves it to the end of the list.
    void SetState(bool state);
    bool IsDone() const;
};

}  // namespace game
