/*
 * Points the player to the current quest with a line of text and a path on the ground, both driven
 * by QuestController's events while enabled. The text is hidden by Init and shown on selection.
 * The path is drawn on selection and stopped when the quest is hidden or will not be shown.
 */
#include "quests/core/quest_guides.h"

#include "digging/level/level_data_helper.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "prison/rooms/prison_room.h"
#include "quests/core/quest_controller.h"
#include "quests/core/quest_data_asset.h"

namespace game {
namespace {

constexpr float kPunch = 0.15f;
constexpr float kPunchDuration = 0.3f;

}  // namespace

void QuestControllerCanvas::OnEnable() {
    QuestController::OnInitialized.Add(this, &QuestControllerCanvas::Init);
    QuestController::onQuestHided.Add(this, &QuestControllerCanvas::Hide);
    QuestController::onQuestSelected.Add(this, &QuestControllerCanvas::Show);
    PrisonRoom::onMineShowDisabled.Add(this, &QuestControllerCanvas::Punch);
}

void QuestControllerCanvas::OnDisable() {
    QuestController::OnInitialized.Remove(this, &QuestControllerCanvas::Init);
    QuestController::onQuestHided.RemoveAll(this);
    QuestController::onQuestSelected.RemoveAll(this);
    PrisonRoom::onMineShowDisabled.RemoveAll(this);
}

void QuestControllerCanvas::Init() {
    Hide();
    // Punch resets to this scale and sizes its jump by it. Until Init has run, it is kOne.
    _startScale = scaleAnimTransform->LocalScale();
}

void QuestControllerCanvas::Show(const QuestData& quest) {
    parentFolder->SetActive(true);
    // A count of 3 puts "3 " before the description, and a count of 0 leaves the number out.
    const std::string count = quest.count != 0 ? std::to_string(quest.count) + " " : "";
    const QuestTypeDataAsset& kind = *QuestController::Instance()->GetQuestData(quest.questType);
    // A kind without its own wording for one keeps the general description.
    const bool one = quest.count == 1 && !kind.descriptionForOne.empty();
    text->SetText(count + (one ? kind.descriptionForOne : kind.description));
}

void QuestControllerCanvas::Hide() { parentFolder->SetActive(false); }

void QuestControllerCanvas::Punch() {
    // The order matters: a punch begun while another is under way would otherwise start from a
    // half-changed scale, and the size could drift with repeated calls.
    engine::tween::KillOf(*scaleAnimTransform);
    scaleAnimTransform->SetLocalScale(_startScale);
    engine::tween::PunchScale(*scaleAnimTransform, _startScale * kPunch, kPunchDuration);
}

void QuestPathDraw::OnRoomTypeChanged(engine::Ref<engine::Transform> point) {
    // Draws at once whatever canDrawQuestPath says; that setting is consulted on selection.
    destination = point;
    Draw();
}

void QuestPathDraw::OnEnable() {
    QuestController::onQuestSelected.Add(this, &QuestPathDraw::OnQuestSelected);
    QuestController::onQuestHided.Add(this, &QuestPathDraw::Stop);
    QuestController::onQuestWillNotShow.Add(this, &QuestPathDraw::Stop);
}

void QuestPathDraw::OnDisable() {
    QuestController::onQuestSelected.RemoveAll(this);
    QuestController::onQuestHided.RemoveAll(this);
    QuestController::onQuestWillNotShow.RemoveAll(this);
}

void QuestPathDraw::OnQuestSelected() {
    // Where the level forbids the path this does nothing. Removing a line is left to the events
    // bound to Stop.
    if (LevelDataHelper::CurrentLevelData().canDrawQuestPath) Draw();
}

}  // namespace game
