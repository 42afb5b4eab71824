/*
 * Builds the yard once at start and watches for its end. The slots are made to listen first; then,
 * if a training is ready, its work group supplies the platform offset, the stations, the
 * decoration and the music, and OnQuestItemsLoaded is raised last. After that each finished
 * station triggers a check of all slots, which raises OnAllQuestsCompleted when none is left. The
 * capsule total is static, so it is shared by all readers and outlives the component unless reset.
 */
#include "minigames/daily_training/daily_quest_initializer.h"

#include "engine/engine.h"
#include "foundation/extensions/transform_extensions.h"
#include "foundation/remote/remote_manager.h"
#include "minigames/daily_training/daily_quest_controller.h"
#include "minigames/daily_training/daily_quest_item.h"
#include "minigames/daily_training/daily_quest_item_container.h"
#include "minigames/daily_training/daily_quest_references.h"
#include "presentation/audio/sound_manager.h"

namespace game {
namespace {

constexpr float kMusicFade = 1;

}  // namespace

void DailyQuestInitializer::OnEnable() {
    DailyQuestItem::OnQuestComplete.Add(this, &DailyQuestInitializer::OnQuestComplete);
}

void DailyQuestInitializer::OnDisable() {
    DailyQuestItem::OnQuestComplete.Remove(this, &DailyQuestInitializer::OnQuestComplete);
}

// The total is static and would otherwise carry over to the next scene. Listeners of
// OnCapsuleAmountSet hear of the reset too.
void DailyQuestInitializer::OnDestroy() { SetTotalCapsuleAmount(0); }

void DailyQuestInitializer::OnStart() {
    // Runs before the check for a ready training, so the slots listen to their zones and the exit
    // button even when they stay empty.
    for (const engine::Ref<DailyQuestItemContainer>& container : containers) {
        if (container) container->Init();
    }
    if (!DailyQuestController::HasInstance() || !DailyQuestController::Instance()->IsQuestReady()) return;
    const DailyQuestController& controller = *DailyQuestController::Instance();
    const QuestWorkGroup& group = controller.GetQuestWorkGroup();

    for (const engine::Ref<engine::Transform>& offset : offsetTransforms) {
        if (offset) offset->SetLocalPosition(group.areaOffset);
    }
    LoadGroup(group);
    LoadEnvironments(group);
    if (SoundManager::HasInstance()) SoundManager::Instance()->PlayMusic(group.soundId, kMusicFade);
    // Raised last, so listeners find the stations in place and the capsule total already set.
    OnQuestItemsLoaded.Raise();
}

// Relies on the check in OnStart that the controller exists; it does not check again.
void DailyQuestInitializer::LoadGroup(const QuestWorkGroup& group) {
    const engine::Ref<engine::Template> defaultItem = DailyQuestController::Instance()->references->defaultItem;
    std::vector<std::string> ids;
    // Entry i goes to slot i, so the shorter list sets the limit: 5 entries and 3 slots load 3
    // stations, and 2 entries and 3 slots leave the last slot untouched.
    const std::size_t count = std::min(group.questItems.size(), containers.size());
    if (group.questItems.size() > containers.size())
        engine::Log::Warning("The training's group has more stations than the yard has slots; the rest are left out.");
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Ref<engine::Template>& entry = group.questItems[i];
        const engine::Ref<engine::Template> itemTemplate = entry ? entry : defaultItem;
        // The index still moves on, so a skipped slot does not shift the later stations.
        if (!itemTemplate || !containers[i]) continue;
        containers[i]->LoadItem(*itemTemplate, group);
        // The default station fills a gap in the row; it pays nothing towards the total.
        if (entry && containers[i]->Item()) ids.push_back(containers[i]->Item()->ID());
    }
    SetTotalCapsuleAmount(RemoteManager::Config().dailyQuestEconomyData.GetTotalCapsuleAmount(ids));
}

void DailyQuestInitializer::LoadEnvironments(const QuestWorkGroup& group) {
    // Clears the decoration of an earlier load first, so that loading again does not pile up
    // objects.
    for (const engine::Ref<engine::SceneObject>& environment : _environmentObjects) {
        if (environment) engine::Destroy(*environment);
    }
    _environmentObjects.clear();
    for (const engine::Ref<engine::Template>& environment : group.environments) {
        if (!environment) continue;
        engine::SceneObject& object = environment->Instantiate(&GetTransform());
        TransformExtensions::FitTo(object.GetTransform(), GetTransform());
        _environmentObjects.push_back(object);
    }
}

bool DailyQuestInitializer::IsAllQuestCompleted() const {
    return std::ranges::all_of(containers, [](const engine::Ref<DailyQuestItemContainer>& container) {
        return !container || container->IsCompleted();
    });
}

void DailyQuestInitializer::OnQuestComplete() {
    // A station marks itself finished before it raises this event, so the last one already counts
    // here. OnAllQuestsCompleted therefore goes out before that station has played its effects and
    // ended its use.
    if (IsAllQuestCompleted()) OnAllQuestsCompleted.Raise();
}

}  // namespace game
