/*
 * Draws the map of prisons either from the saved dig or as a breakout. LoadProgress chooses by
 * _escapedFrom: -1 means the saved level and percentage, a prison's index the breakout view, which
 * a refresh therefore cannot overwrite. A transition sets that index, schedules the map's closing
 * and plays the growth effect once the map is up. A click on the map button returns to the saved
 * dig.
 */
#include "digging/level/map_selector.h"

#include "digging/level/mining_progress_tracker.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/levels/level_extensions.h"
#include "foundation/levels/level_references.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/settings/game_settings.h"
#include "presentation/buttons/feature_buttons.h"
#include "prison/escape/dig_level_transition_handler.h"

namespace game {

void MapSelection::Init(bool isUnlocked, bool isCompleted, float percentage) {
    percentageText->GetObject().SetActive(isUnlocked && !isCompleted);
    mapNameText->SetMaterial(materials[isUnlocked ? 0 : 1]);
    // A completed entry hides its name, yet ShowBreakout still reads the text from the label.
    mapNameText->GetObject().SetActive(!isCompleted);
    completeObject->SetActive(isCompleted);

    if (isCompleted) {
        SetProgress(1);
    } else {
        SetProgress(isUnlocked ? percentage : 0);
    }
}

void MapSelection::SetProgress(float percentage) {
    fillImage->SetFillAmount(percentage);
    // The value is a fraction of 1: 0.256 becomes 25.6%.
    percentageText->SetText(fmt::format("{:.1f}%", percentage * 100));
}

void MapSelector::OnEnable() {
    MapButton::OnMapButtonClick.Add(this, &MapSelector::OnMapButtonClick);
    MiningProgressTracker::OnLevelPercentageChanged.Add(this, &MapSelector::LoadProgress);
    DigLevelTransitionHandler::OnTransitionStart.Add(this, &MapSelector::OnTransitionStart);
    onWillShow.Add(this, &MapSelector::LoadProgress);
}

void MapSelector::OnDisable() {
    MapButton::OnMapButtonClick.RemoveAll(this);
    MiningProgressTracker::OnLevelPercentageChanged.RemoveAll(this);
    DigLevelTransitionHandler::OnTransitionStart.RemoveAll(this);
    onWillShow.Remove(this, &MapSelector::LoadProgress);
}

void MapSelector::SetProgress(int level, float percentage) {
    // With three maps and level 1, the first is completed, the second shows the percentage and
    // holds the pin, and the third is locked. A level past the end completes them all and leaves
    // the pin where it was.
    for (int i = 0; i < std::ssize(mapSelections); ++i) {
        MapSelection& entry = *mapSelections[i];
        if (i == level) {
            pin->SetParent(&*entry.pinPoint, engine::Keep::LocalPose);
            pin->SetLocalPosition(engine::kZero);
        }
        entry.Init(i <= level, i < level, percentage);
    }
}

void MapSelector::LoadProgress() {
    if (_escapedFrom >= 0) return ShowBreakout();
    SetProgress(LevelIndexHandler::LevelIndex(), PersistManager::Instance()->PrisonLevelData().levelClearPercentage);
}

void MapSelector::OnMapButtonClick() {
    // Cleared before Show, because onWillShow calls LoadProgress, which reads it.
    _escapedFrom = -1;
    breakout->GetObject().SetActive(false);
    Show();
}

void MapSelector::ShowBreakout() {
    const int last = static_cast<int>(std::ssize(mapSelections)) - 1;
    // With two maps, escaping from 0 gives level 1, and escaping from 1 gives level 2, one past
    // the end, so that the last map also counts as completed.
    SetProgress(std::min(_escapedFrom + 1, last + 1), 0);
    // On the prison the player is taken to.
    pin->SetParent(&*mapSelections[std::min(_escapedFrom + 1, last)]->pinPoint, engine::Keep::LocalPose);
    pin->SetLocalPosition(engine::kZero);
    if (_escapedFrom >= last) {
        // There is no further prison: the player is caught, and digs the last one again from its first cell.
        breakoutText->SetText(fmt::format("You broke out of {}!\nThey caught you: dig your way out again.",
                                          mapSelections[last]->mapNameText->Text()));
    } else {
        breakoutText->SetText(fmt::format("You broke out of {}!\nOn to {}.",
                                          mapSelections[_escapedFrom]->mapNameText->Text(),
                                          mapSelections[_escapedFrom + 1]->mapNameText->Text()));
    }
    breakout->GetObject().SetActive(true);
}

void MapSelector::OnTransitionStart() {
    // A repeated event does nothing until OnEnable subscribes again.
    DigLevelTransitionHandler::OnTransitionStart.RemoveAll(this);
    item->SetLocalScale(engine::kZero);
    breakout->SetLocalScale(engine::kZero);
    const bool inSecondPrison =
        LevelReferences::HasInstance() && LevelReferences::Instance()->sceneType == SceneType::Dig2;
    _escapedFrom = inSecondPrison ? 1 : 0;
    ShowBreakout();

    delay = GameSettings::Current()->customSettings.mapHideDelay;
    SetActivityWithDelay(false, true, false, [] { OnWillHide.Raise(); });

    if (IsShowing()) {
        PlayCompleteEffect();
        return;
    }
    onDidShow.Add(this, &MapSelector::PlayCompleteEffect);
    Show();
}

void MapSelector::PlayCompleteEffect() {
    // Taken off again so that a later opening by the button does not replay the growth.
    onDidShow.Remove(this, &MapSelector::PlayCompleteEffect);
    engine::tween::Scale(*item, 1.0f, 0.4f).Delay(0.25f).Ease(engine::Ease::OutBack);
    engine::tween::Scale(*breakout, 1.0f, 0.4f).Delay(0.5f).Ease(engine::Ease::OutBack);
}

}  // namespace game
