/*
 * At start, matches the opponent's league name against the authored looks and gives the brain the
 * group it finds.
 */
#include "minigames/slap/slap_opponent_look.h"

#include "idle/characters/character_brain_base.h"
#include "minigames/slap/remote_slap_data.h"
#include "minigames/slap/slap_manager.h"

namespace game {

std::string SlapOpponentLook::CurrentOpponentName() {
    const SlapLeagueData& league = SlapManager::RemoteData().leagueData.CurrentLeague();
    // GetFighterData is not asked when the league has no fighters.
    if (league.fighters.empty()) return {};
    return league.GetFighterData().name;
}

void SlapOpponentLook::OnStart() {
    const engine::Ref<AppearanceAttributeGroup>* look = looks.Find(CurrentOpponentName());
    if (look && *look) brain->appearanceAttributeGroup = *look;
}

}  // namespace game
