#include "shop/rewards/effects/gold_pickaxe_setter.h"

#include "digging/mining/mine_tool.h"
#include "digging/mining/player_tool_handler.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/player/player_brain.h"

namespace game {

void GoldPickaxeSetter::OnEnable() {
    RewardItemEffectSetter::OnEnable();
    DayCycleManager::onDayChanged.Add(this, &GoldPickaxeSetter::OnDayChanged);
    SceneLoader::OnSceneWillChange.Add(this, &GoldPickaxeSetter::OnSceneWillChange);
}

void GoldPickaxeSetter::OnDisable() {
    RewardItemEffectSetter::OnDisable();
    DayCycleManager::onDayChanged.Remove(this, &GoldPickaxeSetter::OnDayChanged);
    SceneLoader::OnSceneWillChange.Remove(this, &GoldPickaxeSetter::OnSceneWillChange);
}

// A loan that the game never saw end, as after a kill: the player's own tool goes back into the record.
void GoldPickaxeSetter::OnStart() {
    PersistManager& persist = *PersistManager::Instance();
    const std::string owner = persist.LentToolReturnId();
    if (owner.empty() || effectApplied) return;
    persist.SetLentToolReturnId({});
    persist.SetCurrentEquippedToolId(owner);
}

void GoldPickaxeSetter::OnQuit() { EndLoan(); }

// The record learns whose tool it is before it learns of the lent one.
void GoldPickaxeSetter::ApplyEffect(BaseRewardItem& item) {
    RewardItemEffectSetter::ApplyEffect(item);
    if (!playerBrain || !playerBrain->toolHandler || !mineTool) return;
    PlayerToolHandler& tools = *playerBrain->toolHandler;
    PersistManager& persist = *PersistManager::Instance();
    // A second claim while the loan runs keeps the owner that the first one noted.
    if (persist.LentToolReturnId().empty() && persist.CurrentEquippedToolId() != mineTool->Id()) {
        persist.SetLentToolReturnId(persist.CurrentEquippedToolId());
    }
    tools.disabled = false;
    tools.EquipMineTool(mineTool);
    tools.disabled = true;
    persist.SetCurrentEquippedToolId(mineTool->Id());
}

void GoldPickaxeSetter::ClearEffect() {
    RewardItemEffectSetter::ClearEffect();
    PersistManager& persist = *PersistManager::Instance();
    const std::string owner = persist.LentToolReturnId();
    persist.SetLentToolReturnId({});
    // The noted owner wins over the handler's memory, and the record gets him back even with no handler to hold him.
    if (!owner.empty()) persist.SetCurrentEquippedToolId(owner);
    if (!playerBrain || !playerBrain->toolHandler) return;
    PlayerToolHandler& tools = *playerBrain->toolHandler;
    tools.disabled = false;
    owner.empty() ? tools.EquipPreviousMineTool() : tools.EquipRelatedMineTool();
}

void GoldPickaxeSetter::OnDayChanged(bool isDay) {
    if (isDay && effectApplied) MatchCondition();
}

// The tool handler of this level still exists here, and the next level's would read the record.
void GoldPickaxeSetter::OnSceneWillChange(SceneType) { EndLoan(); }

void GoldPickaxeSetter::EndLoan() {
    if (effectApplied) ClearEffect();
}

}  // namespace game
