#pragma once

#include <functional>
#include <vector>

#include "engine/world/component.h"

namespace engine {
class Label;
class Template;
class UiRect;
}  // namespace engine

namespace game {

class FillBarController;
class GameStateInvoker;
struct MiningProgressData;
struct PrisonLevelData;

/// One stage's pin on the progress bar. It fills over the stage's second half and is ticked at its end.
class ProgressSegment : public engine::Component {
public:
    // Authored.
    engine::Ref<FillBarController> image;
    engine::Ref<FillBarController> tick;

    void SetFill(float amount, bool tween, float d);
    /// Takes the tick away, whatever the amount.
    void SetFillWithAction(float amount, bool tween, float d, std::function<void()> onComplete);
};

/// Shows how far the area is dug, keeps the saved percentages, and pays the experience of the stages.
class MiningProgressTracker : public engine::Component {
public:
    inline static engine::Event<> OnLevelPercentageChanged;

    // Authored.
    /// As wide as the bar, with its origin at the bar's start.
    engine::Ref<engine::UiRect> segmentFolder;
    engine::Ref<engine::Template> segmentTemplate;
    engine::Ref<FillBarController> fillBarController;
    /// One gauge for each area. It fills on the way up into the next cell.
    std::vector<engine::Ref<FillBarController>> diamondFills;
    /// Takes the gauges of the areas that were dug past.
    engine::Ref<engine::UiRect> passedDiamondsParent;
    engine::Ref<engine::Label> passedDiamondsText;

    /// Builds the display from the saved record.
    void Init();
    void ResetComponents();

    void SetStagePins(int amount);
    int UsedSegmentIndex(int i) const;
    FillBarController& GetDiamondFill(int index) const;
    void UpdatePassedDiamondsText();
    void UpdateDiamondProgress(const MiningProgressData& data);

private:
    void OnEnable() override;
    void OnStart() override { Init(); }
    void OnDisable() override;
    void OnMiningProgress(const MiningProgressData& data);
    void OnRestartClicked();

    void ShowSavedDiamonds(int areaIndex);
    void BeginArea(const MiningProgressData& data);
    void FillSegment(const MiningProgressData& data, float previous, PrisonLevelData& record);
    void BookStage(const MiningProgressData& data, PrisonLevelData& record);
    float LevelPercentage(const PrisonLevelData& record) const;
    ProgressSegment& TakeSegment();
    void SelectSegment(int index);
    void EmptySegments();
    void MoveToPassedRow(FillBarController& gauge);
    void BringToFront(FillBarController& gauge);
    void FinishDiamond(int areaIndex);

    std::vector<engine::Ref<ProgressSegment>> _usedSegments;
    std::vector<engine::Ref<ProgressSegment>> _unusedSegments;
    int _usedSegmentCount = 0;
    float _folderSizeX = 0;
    float _currentProgressRatio = 0;
    /// The last block finished the area, so the next one only moves the display on.
    bool _finishedStage = false;
    engine::Ref<FillBarController> _currentDiamondFill;
    engine::Ref<ProgressSegment> _currentSegment;
};

/// Publishes the saved share of the level that is dug as a game state's value.
class LevelProgressEventInvoker : public engine::Component {
public:
    // Authored.
    engine::Ref<GameStateInvoker> levelProgressInvoker;

    void LoadInvokerData();

private:
    void OnEnable() override;
    void OnStart() override { LoadInvokerData(); }
    void OnDisable() override;
};

}  // namespace game
