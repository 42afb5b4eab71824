/*
 * Records gems as found and drives two game states, one for a gem in flight and one for a list
 * that is not empty. A flight's start puts the gem on _onDiscoveryList; its discovery writes it to
 * the player record and takes it off again. Unlocking a level goes the same way without a flight,
 * through GemData::OnDiscovered.
 */
#include "digging/gems/gem_discovery_handler.h"

#include <algorithm>

#include "digging/gems/gemstone_manager.h"
#include "foundation/extensions/string_extensions.h"
#include "foundation/levels/level_unlocker.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/states/game_state_invoker.h"

namespace game {

bool GemDiscoveryHandler::IsGemDiscovered(const GemData& gem) { return IsGemDiscovered(gem.id); }

bool GemDiscoveryHandler::IsGemDiscovered(std::string_view gemId) {
    return std::ranges::count(PersistManager::Instance()->DiscoveredGems(), gemId) > 0;
}

void GemDiscoveryHandler::OnStart() {
    LoadDiscoveredState();
    // Relies on the subscriptions made in OnEnable: unlocking raises GemData::OnDiscovered, and
    // this object is what records it.
    UnlockLevelGems();
}

void GemDiscoveryHandler::OnEnable() {
    GemData::OnDiscovered.Add(this, &GemDiscoveryHandler::OnDiscovered);
    GemData::OnDiscoverStarted.Add(this, &GemDiscoveryHandler::OnDiscoverStarted);
    LevelUnlocker::OnLevelUnlock.Add(this, &GemDiscoveryHandler::UnlockLevelGems);
    OnGemstoneReset.Add(this, &GemDiscoveryHandler::ResetGems);
}

void GemDiscoveryHandler::OnDisable() {
    GemData::OnDiscovered.RemoveAll(this);
    GemData::OnDiscoverStarted.RemoveAll(this);
    LevelUnlocker::OnLevelUnlock.RemoveAll(this);
    OnGemstoneReset.RemoveAll(this);
}

void GemDiscoveryHandler::OnDiscoverStarted(GemData& gem) {
    _onDiscoveryList.emplace_back(gem);
    LoadDiscoveringState();
}

void GemDiscoveryHandler::OnDiscovered(GemData& gem) {
    DiscoverGem(gem);
    // Gems unlocked with a level were never in flight, so the search may find nothing.
    const auto flying = std::ranges::find(_onDiscoveryList, engine::Ref<GemData>(gem));
    if (flying != _onDiscoveryList.end()) _onDiscoveryList.erase(flying);
    // In this order, what shows under either flag does not blink.
    LoadDiscoveredState();
    LoadDiscoveringState();
}

void GemDiscoveryHandler::DiscoverGem(GemData& gem) {
    PersistManager& record = *PersistManager::Instance();
    // A gem already on the list ends here, with no save and no event. That makes it harmless for
    // UnlockLevelGems to repeat its work at every start.
    if (!record.AddDiscoveredGem(gem.id)) return;
    // Its block is saved as dug, so the gem could never be found again.
    record.SaveData();
    OnGemDiscoverySuccess.Raise(gem);
}

void GemDiscoveryHandler::UnlockLevelGems() {
    for (const AbbreviationGroup& pair : scenePairs) {
        if (!SceneLoader::Instance()->LevelUnlocker().IsLevelUnlocked(pair.value)) continue;
        for (const auto& [scene, gems] : GemstoneManager::Data().pairs) {
            // Only the remote scene name is lowered: "Cave" matches an authored "cave", but an
            // authored "Cave" would match nothing.
            if (KelvoStudio::StringExtensions::ToLower(scene) == pair.abbreviated)
                GemstoneManager::Gems().UnlockGems(gems);
        }
    }
}

void GemDiscoveryHandler::ResetGems() {
    PersistManager::Instance()->SetDiscoveredGems({});
    // Raised after the list is emptied, because listeners read it again to refresh themselves.
    OnGemDiscoveryChanged.Raise();
    LoadDiscoveredState();
}

void GemDiscoveryHandler::LoadDiscoveringState() { isDiscoveringInvoker->SetActiveState(!_onDiscoveryList.empty()); }

void GemDiscoveryHandler::LoadDiscoveredState() {
    hasDiscoveredInvoker->SetActiveState(!PersistManager::Instance()->DiscoveredGems().empty());
}

}  // namespace game
