#include "inspect.h"

#include "encounters.h"

#include <algorithm>
#include <map>
#include <set>

#include "autoplay/world_snapshot.h"
#include "content/flags.h"
#include "digging/level/mining_canvas_controller.h"
#include "digging/level/prison_level_controller.h"
#include "engine/core/type_name.h"
#include "engine/data/date_time.h"
#include "engine/data/json.h"
#include "engine/engine.h"
#include "engine/navigation/nav_path_line.h"
#include "engine/physics/painting.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_probe.h"
#include "engine/world/lifecycle.h"
#include "engine/world/world.h"
#include "firstplay/onboarding/onboarding_arrows.h"
#include "foundation/bars/fill_bar_controller.h"
#include "foundation/levels/level_references.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/states/game_state_manager.h"
#include "idle/buildings/building_manager.h"
#include "idle/buildings/converter.h"
#include "idle/economy/currency.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/idle_references.h"
#include "idle/economy/resource_item.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/storage.h"
#include "platform/device/url_opener.h"
#include "platform/store/local_store.h"
#include "prison/player/player_brain.h"
#include "quests/canteen/customer_seat.h"
#include "quests/gang_workers/gang_worker.h"
#include "quests/gang_workers/mine_gang_worker.h"
#include "quests/infirmary/customer_brain_infirmary.h"
#include "quests/infirmary/infirmary_bed.h"
#include "quests/infirmary/infirmary_customer_task_manager.h"
#include "quests/mop/mop_machine.h"
#include "quests/quest_mine/resource_container.h"
#include "quests/quest_mine/resource_hit_controller.h"
#include "shop/rewards/base_reward_item.h"
#include "shop/skins/skin_controller.h"

namespace playtest {
namespace {

using engine::ToJson;

/// The condition that a flag is held. The catalogue is searched once for each flag, and again only once that flag is
/// gone, as it is with the game that made it.
const game::GameStateData& HeldFlag(std::string_view flag) {
    static std::map<std::string, game::GameStateData, std::less<>> kept;
    if (const auto found = kept.find(flag); found != kept.end() && found->second.gameState) return found->second;
    return kept.insert_or_assign(std::string(flag), content::flags::Held(flag)).first->second;
}

bool IsLevelRunning() { return game::LevelReferences::HasInstance() && game::SceneLoader::IsLevelLoaded(); }

std::string Scene() {
    return ToJson(std::string(IsLevelRunning() ? engine::EnumName(game::LevelReferences::Instance()->sceneType) : ""));
}

/// How full the two bars of the mining screen are. Empty in a level without digging.
std::string MiningBars() {
    if (!game::PrisonLevelController::IsInitialized()) return "";
    const game::MiningCanvasController& screen = *game::PrisonLevelController::Instance()->miningCanvasController;
    return fmt::format(R"(,"stamina":{:.3f},"power":{:.3f})", screen.staminaFillBar->currentAmount,
                       screen.powerFillBar->currentAmount);
}

/// The skin that the player's model shows: the first look whose objects are all out.
std::string Look(const engine::SceneObject& player) {
    const auto skin = player.GetComponentInChildren<game::PlayerSkinController>();
    if (!skin || !skin->skinActivityHandler) return "";
    for (const game::IdTogglePair& look : skin->skinActivityHandler->idToggleController.pairs) {
        const auto& objects = look.objectToggle.enabled;
        const auto isOut = [](const auto& object) { return object && object->ActiveInHierarchy(); };
        if (!objects.empty() && std::ranges::all_of(objects, isOut))
            return fmt::format(R"(,"look":{})", ToJson(look.id));
    }
    return "";
}

std::string Player() {
    const engine::Ref<engine::SceneObject> player = FindPlayer();
    if (!player) return "null";
    const engine::Vector3 position = player->GetTransform().Position();
    return fmt::format(R"({{"x":{:.3f},"y":{:.3f},"z":{:.3f}{}{}}})", position.x, position.y, position.z, MiningBars(),
                       Look(*player));
}

std::string Flags() {
    std::map<std::string, float> flags;
    if (game::GameStateManager::HasInstance()) {
        for (const auto& [state, value] : game::GameStateManager::Instance()->HeldStates())
            flags[state->stateId] = value;
    }
    return ToJson(flags);
}

std::string Currencies() {
    std::map<std::string, int> amounts;
    if (game::IdleInventory::HasInstance()) {
        for (const auto& currency : game::IdleInventory::References().currencies) {
            amounts[currency->id] = game::IdleInventory::GetCurrencyAmountBy(currency);
        }
    }
    return ToJson(amounts);
}

std::string Record() {
    return game::PersistManager::HasInstance() ? ToJson(game::PersistManager::Instance()->data) : "null";
}

/// The local store's own record of what it was paid for, as it is on the disk.
std::string Store() { return fmt::format(R"({{"ledger":{}}})", ToJson(platform::LocalStore::SavedLedger())); }

std::string Buttons() {
    std::vector<std::string> paths;
    for (const auto& button : engine::ui::TappableButtons()) paths.push_back(button->GetObject().Path());
    return ToJson(paths);
}

/// A bed whose patient has all that was asked for, yet no doctor heals him nor will.
bool IsForgotten(const game::InfirmaryBed& bed) {
    if (!bed.HasCustomer() || bed.HasRequest() || !bed.IsRequestActive() || bed.IsCustomerRecovered) return false;
    if (bed.WillHeal() || bed.effectsContainer.LastActivity()) return false;
    return !game::InfirmaryCustomerTaskManager::HasInstance() ||
           !game::InfirmaryCustomerTaskManager::Instance()->Contains(bed);
}

/// A miner at work whose rock is gone, and who is not waiting for another.
bool IsBoundForNothing(const game::MineGangWorker& worker) {
    if (worker.isDisabled || worker.Task() != game::MineWorkerTask::Mine || worker.IsWaitingForRock()) return false;
    const engine::Ref<game::ResourceContainer> rock = worker.Container();
    return !rock || !rock->GetObject().ActiveInHierarchy() || rock->IsDestroyed();
}

/// Those who wait for what will never come.
std::string Stuck() {
    std::vector<std::string> stuck;
    for (const auto& bed : FindAll<game::InfirmaryBed>()) {
        if (IsForgotten(*bed)) stuck.push_back(bed->GetObject().Path());
    }
    for (const auto& worker : FindAll<game::MineGangWorker>()) {
        if (IsBoundForNothing(*worker)) stuck.push_back(worker->GetObject().Path());
    }
    return ToJson(stuck);
}

/// How many items of each currency have landed on the player's stack.
std::string Carried() {
    std::map<std::string, int> carried;
    if (game::LevelReferences::HasInstance() && game::LevelReferences::Instance()->playerBrain) {
        if (const auto stack = game::LevelReferences::Instance()->playerBrain->Stacker()) {
            for (const auto& item : stack->allResItems) {
                if (item && item->currency) ++carried[item->currency->id];
            }
        }
    }
    return ToJson(carried);
}

/// How many items lie in each named pile that is in the scene.
std::string Piles() {
    std::map<std::string, int> piles;
    for (const auto& storage : FindAll<game::Storage>()) {
        if (!storage->id.empty()) piles[storage->id] = storage->itemCount;
    }
    return ToJson(piles);
}

/// What the arrows that show, and the lines drawn on the ground, lead to.
std::string Arrows() {
    std::set<std::string> targets;
    for (const auto& arrow : FindAll<game::OnboardingArrow>()) {
        if (arrow->target && arrow->activityItem && arrow->activityItem->ActiveInHierarchy())
            targets.insert(arrow->target->GetObject().Path());
    }
    for (const auto& guide : FindAll<engine::NavPathLine>()) {
        if (guide->IsDrawing() && guide->destination && guide->line && guide->line->GetObject().ActiveInHierarchy())
            targets.insert(guide->destination->GetObject().Path());
    }
    return ToJson(std::vector(targets.begin(), targets.end()));
}

/// The player's hit in the quarry, and the health of each of its rocks.
std::string Quarry() {
    int hit = 0;
    const auto player = game::LevelReferences::HasInstance() ? game::LevelReferences::Instance()->playerBrain
                                                             : engine::Ref<game::PlayerBrain>();
    for (const auto& reach : FindAll<game::ResourceHitController>()) {
        if (player && reach->characterBrain == engine::Ref<game::CharacterBrainBase>(*player)) hit = reach->Damage();
    }
    std::map<std::string, float> rocks;
    for (const auto& rock : FindAll<game::ResourceContainer>()) {
        rocks[rock->GetObject().Name()] = rock->IsDestroyed() ? 0 : rock->CurrentHealth();
    }
    return fmt::format(R"({{"hit":{},"rocks":{}}})", hit, ToJson(rocks));
}

/// What each VIP in the infirmary pays, times the usual.
std::string Vips() {
    std::vector<int> pays;
    for (const auto& patient : FindAll<game::CustomerBrainInfirmary>()) {
        if (patient->isVip) pays.push_back(patient->moneyMultiplier);
    }
    return ToJson(pays);
}

/// What each gang worker in the room carries, by the look that it wears.
std::string Workers() {
    std::map<std::string, int> carried;
    for (const auto& worker : FindAll<game::GangWorker>()) {
        carried[worker->AppearanceId()] = worker->stacker ? static_cast<int>(worker->stacker->allResItems.size()) : 0;
    }
    return ToJson(carried);
}

/// Each reward's claims and shows of the day, by its id.
std::string Rewards() {
    std::map<std::string, std::map<std::string, int>> counts;
    for (const auto& item : FindAll<game::BaseRewardItem>()) {
        counts[item->Id()] = {{"claim", item->DailySaveData().claim}, {"show", item->DailySaveData().show}};
    }
    return ToJson(counts);
}

/// What the work rooms' boosts change: the slowest of the room's own machines' share of its usual time and how many run
/// boosted, the player's stack capacity, the mop's radius, and how many seats clean themselves. The room's machines
/// are its building manager's, which leaves out a gold washer handed over by a reward.
std::string Boosts() {
    float slowest = 0;
    int boosted = 0;
    if (game::BuildingManager::HasInstance()) {
        for (const auto& building : game::BuildingManager::Instance()->Buildings()) {
            const auto converter = building.As<game::Converter>();
            if (!converter || !converter->IsActiveAndEnabled()) continue;
            slowest = std::max(slowest, converter->DurationMultiplier());
            if (converter->IsBoosted()) ++boosted;
        }
    }
    int capacity = 0;
    float radius = 0;
    if (game::LevelReferences::HasInstance() && game::LevelReferences::Instance()->playerBrain) {
        const auto& player = game::LevelReferences::Instance()->playerBrain;
        if (const auto stack = player->Stacker()) capacity = stack->CollectCapacity();
        if (player->mopMachine && player->mopMachine->cleaner) radius = player->mopMachine->cleaner->radius;
    }
    int selfCleaning = 0;
    for (const auto& seat : FindAll<game::CustomerSeat>()) selfCleaning += seat->AutoCleans() ? 1 : 0;
    return fmt::format(
        R"({{"machine_time":{:.3f},"boosted_machines":{},"capacity":{},"mop_radius":{:.3f},"self_cleaning":{}}})",
        slowest, boosted, capacity, radius, selfCleaning);
}

/// Whether a label of the world reads a text that contains this part, whether it is on screen or not. The screen shows
/// no more than the labels read, so where none does, no visible text contains it.
bool AnyLabelReads(std::string_view part) {
    return std::ranges::any_of(FindAll<engine::Label>(), [part](const engine::Ref<engine::Label>& label) {
        const std::string& text = label->Text();
        // Without tags and letters beyond ASCII a text reads as it is written, and needs no copy without its tags.
        const bool readsAsWritten = !label->style.rich || std::ranges::none_of(text, [](char letter) {
            return letter == '<' || static_cast<unsigned char>(letter) >= 0x80;
        });
        return (readsAsWritten ? text : label->PlainText()).find(part) != std::string::npos;
    });
}

/// Writes the object's path as SceneObject::Path does, without a string for each step.
void WritePath(const engine::SceneObject& object, std::string& path) {
    if (const engine::Ref<engine::SceneObject> parent = object.Parent()) {
        WritePath(*parent, path);
        path += '/';
    }
    path += object.Name();
}

/// Whether the path of a button of the world contains this part, whether it can be tapped or not. What can be tapped
/// is among them, so where none does, no path of the buttons contains it.
bool AnyButtonPathHas(std::string_view part) {
    std::string path;
    return std::ranges::any_of(FindAll<engine::Button>(), [&](const engine::Ref<engine::Button>& button) {
        path.clear();
        WritePath(button->GetObject(), path);
        return path.find(part) != std::string::npos;
    });
}

/// Whether a flag of this id is held, as the flags' keys have it.
bool IsAnyFlagNamed(std::string_view id) {
    if (!game::GameStateManager::HasInstance()) return false;
    return std::ranges::any_of(game::GameStateManager::Instance()->HeldStates(),
                               [id](const auto& held) { return held.first && held.first->stateId == id; });
}

constexpr std::pair<std::string_view, std::string (*)()> kMembers[] = {
    {"scene", Scene},
    {"time", [] { return fmt::format("{:.3f}", engine::Time::RealNow()); }},
    {"time_scale", [] { return fmt::format("{:g}", engine::Time::Scale()); }},
    {"date", [] { return ToJson(engine::DateTime::Now().Format("yyyy-MM-ddTHH:mm:ss")); }},
    {"player", Player},
    {"flags", Flags},
    {"currencies", Currencies},
    {"record", Record},
    {"store", Store},
    {"opened", [] { return ToJson(platform::LocalUrlOpener::Instance().Opened()); }},
    {"buttons", Buttons},
    {"texts", [] { return ToJson(engine::ui::VisibleTexts()); }},
    {"arrows", Arrows},
    {"piles", Piles},
    {"carried", Carried},
    {"faults", [] { return ToJson(engine::FaultCount()); }},
    {"stuck", Stuck},
    {"quarry", Quarry},
    {"vips", Vips},
    {"workers", Workers},
    {"rewards", Rewards},
    {"boosts", Boosts},
    {"met", Encounters::DescribeCurrent},
    {"bought", Encounters::PurchasesByDay},
};

bool PathEndsWith(const engine::SceneObject* object, std::string_view end) {
    for (; object && end.ends_with(object->Name()); object = object->Parent()) {
        end.remove_suffix(object->Name().size());
        if (end.empty()) return true;
        if (!end.ends_with('/')) return false;
        end.remove_suffix(1);
    }
    return false;
}

void Describe(const engine::SceneObject& object, int depth, std::string& text) {
    const engine::Vector3 position = object.GetTransform().Position();
    text += fmt::format("{:{}}{}{} ({:.2f}, {:.2f}, {:.2f})", "", 2 * depth, object.Name(),
                        object.ActiveSelf() ? "" : " [off]", position.x, position.y, position.z);
    for (const auto& component : object.Components()) {
        if (component.get() == &object.GetTransform()) continue;
        text += fmt::format(" {}{}", engine::TypeName(typeid(*component)), component->Enabled() ? "" : "[off]");
    }
    text += '\n';
    for (const engine::Transform* child : object.GetTransform().Children())
        Describe(child->GetObject(), depth + 1, text);
}

}  // namespace

std::vector<engine::Ref<engine::SceneObject>> FindObjects(std::string_view name) {
    std::vector<engine::Ref<engine::SceneObject>> found;
    for (const auto& transform : FindAll<engine::Transform>(engine::Inactive::Include)) {
        if (PathEndsWith(&transform->GetObject(), name)) found.emplace_back(transform->GetObject());
    }
    std::stable_partition(found.begin(), found.end(), [](const auto& object) { return object->ActiveInHierarchy(); });
    return found;
}

bool IsFlagHeld(std::string_view flag) {
    return game::GameStateManager::HasInstance() && game::GameStateManager::Instance()->IsStateActive(HeldFlag(flag));
}

engine::Ref<engine::SceneObject> FindPlayer() {
    if (!IsLevelRunning()) return {};
    const engine::Ref<engine::Transform> player = game::LevelReferences::Instance()->playerTransform;
    return player ? &player->GetObject() : nullptr;
}

std::string DescribeTree(const engine::SceneObject& root) {
    std::string text;
    Describe(root, 0, text);
    return text;
}

std::string State() {
    engine::JsonWriter out;
    out.BeginObject();
    for (const auto& [name, read] : kMembers) {
        out.Key(name);
        out.Raw(read());
    }
    out.EndObject();
    return out.Take();
}

std::string StateMember(std::string_view name) {
    for (const auto& [member, read] : kMembers) {
        if (member == name) return read();
    }
    return {};
}

std::optional<bool> MemberContains(std::string_view member, std::string_view text) {
    // Each as a search of the member's JSON would find it.
    if (member == "texts") return AnyLabelReads(text) ? std::nullopt : std::optional(false);
    if (member == "buttons") return AnyButtonPathHas(text) ? std::nullopt : std::optional(false);
    if (member == "flags") return IsAnyFlagNamed(text);
    if (member == "met") return Encounters::HasMet(text);
    return std::nullopt;
}

std::string CreatedTypes() {
    std::set<std::string> names;
    for (const std::type_info* type : engine::World::Get<engine::Lifecycle>().CreatedTypes())
        names.insert(engine::TypeName(*type));
    return fmt::format(R"({{"created":{}}})", ToJson(std::vector(names.begin(), names.end())));
}

}  // namespace playtest
