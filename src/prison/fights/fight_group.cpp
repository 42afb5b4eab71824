/*
 * Hands each order for a cell to its inmates through one loop, ForEachPrisonerBrain, which skips
 * empty references. Fights, the cell's look and the midpoint to the player use only the first
 * inmate, so those calls need a group that is not empty. The player is looked up through the level
 * references at each use.
 */
#include "prison/fights/fight_group.h"

#include "engine/engine.h"
#include "foundation/levels/level_references.h"
#include "idle/appearance/appearance_attribute_group.h"
#include "idle/characters/character_animator.h"
#include "prison/fights/fight_manager.h"
#include "prison/npc/prisoner_brain.h"
#include "prison/player/player_brain.h"

namespace game {
namespace {

constexpr float kBehaviourBlendSeconds = 0.15f;

PlayerBrain& Player() { return *LevelReferences::Instance()->playerBrain; }

}  // namespace

PrisonerBrain& FightGroup::FirstPrisoner() const { return *prisonerBrain.at(0); }
std::string FightGroup::GetAppearanceId() const { return FirstPrisoner().appearanceAttributeGroup->id; }

engine::Vector3 FightGroup::PlayerPrisonerMidPosition() const {
    // Halfway between the two: an inmate at x = 2 and the player at x = 6 give x = 4.
    return (FirstPrisoner().GetTransform().Position() + Player().GetTransform().Position()) / 2.0f;
}

void FightGroup::ForEachPrisonerBrain(const std::function<void(PrisonerBrain&)>& action) const {
    // A copy, as an inmate who finds no new cell empties the group.
    const auto inmates = prisonerBrain;
    for (const auto& inmate : inmates) {
        if (inmate) action(*inmate);
    }
}

void FightGroup::AssignBrain(engine::Ref<PrisonRoom> prisonRoom) {
    ForEachPrisonerBrain([&](PrisonerBrain& inmate) { inmate.prisonRoom = prisonRoom; });
}

void FightGroup::SetPower(int power) {
    ForEachPrisonerBrain([&](PrisonerBrain& inmate) { inmate.SetPower(power); });
}

void FightGroup::GetGangMemberData(engine::Ref<AppearanceAttributeGroup> appearanceAttributeGroup) {
    ForEachPrisonerBrain([&](PrisonerBrain& inmate) { inmate.GetGangMemberData(appearanceAttributeGroup); });
}

void FightGroup::InitProperties() { ForEachPrisonerBrain(&PrisonerBrain::InitProperties); }

void FightGroup::RemoveArea(bool removeFighter) {
    if (!removeFighter) return;
    // The inmates are destroyed before the list is cleared, as the loop finds them through it.
    // Afterwards the loop has nobody to visit, and FirstPrisoner throws.
    ForEachPrisonerBrain([](PrisonerBrain& inmate) { engine::Destroy(inmate.GetObject()); });
    prisonerBrain.clear();
}

void FightGroup::GoFightInvader() { ForEachPrisonerBrain(&PrisonerBrain::GoFightInvader); }

void FightGroup::OnFightButtonClicked() {
    PrisonerBrain& inmate = FirstPrisoner();
    // However many inmates share the cell, only the first one fights. The group's rotation goes
    // with him, and the manager gives the player the same one.
    FightManager::Instance()->StartFightWithPlayer({inmate, inmate.GetTransform(), rotate});
}

void FightGroup::OnBribeAccepted() {
    ForEachPrisonerBrain([](PrisonerBrain& inmate) { inmate.AcceptBribe(); });
}

void FightGroup::OnBribeNotAccepted() { ForEachPrisonerBrain(&PrisonerBrain::OnBribeNotAccepted); }

void FightGroup::SetDiceRolling(bool state) {
    // The player is told once, outside the loop, so the number of inmates does not matter to him.
    Player().SetDiceRolling(state);
    ForEachPrisonerBrain([&](PrisonerBrain& inmate) { inmate.characterAnimator->SetDiceRolling(state); });
}

void FightGroup::SetBehavioursAnimation(const engine::AnimationClip& prisonerClip) {
    ForEachPrisonerBrain([&](PrisonerBrain& inmate) {
        inmate.characterAnimator->SetBehavioursAnimation(prisonerClip, kBehaviourBlendSeconds);
    });
}

void FightGroup::OnDiceRollComplete(bool isPlayerWon) {
    ForEachPrisonerBrain([&](PrisonerBrain& inmate) { inmate.OnDiceRollComplete(isPlayerWon); });
}

}  // namespace game
