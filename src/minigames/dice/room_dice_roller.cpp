/*
 * Stages the rolls that DiceRollPanel asks for through its static events. A game start seats the
 * player and the inmate at the table; each click then runs RollSequence, which decides the winner
 * first and lets dice, animations and effects act it out. OnDiceRollEnded reports back to the
 * panel, whose answer may in turn end the game here. One roll runs at a time, guarded by
 * _isRolling.
 */
#include "minigames/dice/room_dice_roller.h"

#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/world/scene_object.h"
#include "foundation/extensions/transform_extensions.h"
#include "foundation/levels/level_references.h"
#include "foundation/states/game_state_invoker.h"
#include "idle/characters/character_animator.h"
#include "minigames/dice/dice_roll_panel.h"
#include "minigames/dice/dice_roller.h"
#include "presentation/animation/animation_event_controller.h"
#include "prison/fights/fight_group.h"
#include "prison/fights/fight_manager.h"
#include "prison/npc/prisoner_brain.h"
#include "prison/player/player_brain.h"

namespace game {
namespace {

constexpr float kPlayerBlendSeconds = 0.15f;

PlayerBrain& Player() { return *LevelReferences::Instance()->playerBrain; }

engine::Ref<engine::Transform> RightHand(CharacterBrainBase& character) {
    return character.characterAnimator->animationEventController->rightHandIndex;
}

}  // namespace

bool RoomDiceRoller::DecideWin(int chance) {
    // Both ends skip the draw: TotalRatio or more is a sure win, as for the last roll of a
    // configured retry, and 0 a sure loss, as when the panel forces one.
    if (chance >= TotalRatio) return true;
    if (chance < 1) return false;
    return engine::Random::Range(1, TotalRatio) < chance;
}

std::pair<int, int> RoomDiceRoller::DrawFaces() {
    const int winner = WinDiceNumbers.at(engine::Random::Range(0, static_cast<int>(WinDiceNumbers.size())));
    // The winner's number is left out of the range, so there is no tie: with a minimum of 1, a
    // winner of 4 leaves 1, 2 or 3 for the loser. This needs every winning number to lie above the
    // minimum.
    return {winner, engine::Random::Range(MinimumDiceNumber, winner)};
}

void RoomDiceRoller::OnEnable() {
    DiceRollPanel::OnDiceRollStateChanged.Add(this, &RoomDiceRoller::OnDiceRollStateChanged);
    DiceRollPanel::OnDiceRollClicked.Add(this, &RoomDiceRoller::OnDiceRollClicked);
    DiceRollPanel::OnRewardPanelFailed.Add(this, &RoomDiceRoller::OnRewardPanelFailed);
}

void RoomDiceRoller::OnDisable() {
    DiceRollPanel::OnDiceRollStateChanged.RemoveAll(this);
    DiceRollPanel::OnDiceRollClicked.RemoveAll(this);
    DiceRollPanel::OnRewardPanelFailed.RemoveAll(this);
    // Gives back the rolling state if a roll was under way. The exchange also clears the flag,
    // which would otherwise refuse every click after the next enable.
    if (std::exchange(_isRolling, false)) diceRollingInvoker->SetActiveState(false);
}

void RoomDiceRoller::OnDiceRollStateChanged(bool active, const PrisonRoomData&, engine::Ref<FightGroup> group) {
    if (!group) return;
    if (active) {
        PlayerBrain& player = Player();
        player.ToggleFalse();
        PrisonerBrain& inmate = group->FirstPrisoner();
        // The table is placed from where the two stand now, so this and the rotation below must
        // come before the Snap calls move them.
        point->SetPosition(group->PlayerPrisonerMidPosition());
        // The table lies across the line between them, with the player's seat on his side.
        const engine::Vector3 across = inmate.GetTransform().Position() - player.GetTransform().Position();
        // The height difference is dropped to keep the table level when one of them stands higher.
        point->SetRotation(engine::LookRotation(engine::Vector3(across.x, 0, across.z)));
        FightManager::Instance()->TryInvokeFight(false);
        player.Snap(*playerPoint);
        inmate.Snap(*prisonerPoint);
        if (inmate.agent) {
            // Stopped and left without a path, so that navigation does not walk the inmate away
            // from his seat.
            inmate.agent->SetStopped(true);
            inmate.agent->ResetPath();
        }
    } else {
        Player().characterAnimator->ResetAnimationLayers();
    }
    activityEffects.SetActivity(active);
    group->SetDiceRolling(active);
    // Runs at the start as well as at the end, so a game begins with no dice left on the table.
    HideDice();
}

void RoomDiceRoller::OnDiceRollClicked(engine::Ref<FightGroup> group, int chance) {
    // A second click during a roll is dropped; two sequences at once would share the same dice and
    // effects.
    if (!group || _isRolling) return;
    StartRoutine(RollSequence(group, chance));
}

engine::Routine RoomDiceRoller::RollSequence(engine::Ref<FightGroup> group, int chance) {
    _isRolling = true;
    // Clears the result effects of the previous roll, which stay on after it has ended.
    winEffects.SetActivity(false);
    loseEffects.SetActivity(false);
    diceRollingInvoker->SetActiveState(true);
    // Settled before anything moves: the faces thrown and the animations played later both follow
    // from this one value.
    const bool won = DecideWin(chance);
    Throw(*group, won);
    Player().characterAnimator->SetBehavioursAnimation(*start, kPlayerBlendSeconds);
    group->SetBehavioursAnimation(*start);
    rollStartEffects.SetActivity(true);
    co_await engine::Seconds(taskDuration);

    onRollingEffects.SetActivity(true);
    co_await engine::Seconds(taskDuration2);

    if (!group) co_return;
    PlayResult(*group, won);
    co_await engine::Seconds(taskDuration3);

    onRollingEffects.SetActivity(false);
    rollCompleteEffects.SetActivity(false);
    diceRollingInvoker->SetActiveState(false);
    // Cleared before the event below, so that its listeners find the roller free again.
    _isRolling = false;
    // After a win the dice stay until the panel answers the event by ending the game, which hides
    // them.
    if (!won) HideDice();
    OnDiceRollEnded.Raise(won);
}

void RoomDiceRoller::Throw(FightGroup& group, bool won) {
    const auto [winner, loser] = DrawFaces();
    DiceRollData mine(RightHand(Player()), rollActionDelay);
    DiceRollData theirs(RightHand(group.FirstPrisoner()), rollActionDelay);
    // The constructor used above sets just the delay, so the faces are filled in here: for a draw
    // of 5 and 2, a lost roll gives the player 2 and the inmate 5.
    mine.value = won ? winner : loser;
    theirs.value = won ? loser : winner;
    playerDiceRoller->RollDice(mine);
    prisonerDiceRoller->RollDice(theirs);
    // Raised as the throw starts, with the player's face first, so listeners know the numbers
    // before the dice have landed.
    OnDiceThrown.Raise(mine.value, theirs.value);
}

void RoomDiceRoller::PlayResult(FightGroup& group, bool won) {
    (won ? winEffects : loseEffects).SetActivity(true);
    Player().characterAnimator->SetBehavioursAnimation(won ? *win : *lose, kPlayerBlendSeconds);
    // The inmate's side gets the opposite animation: it loses when the player wins.
    group.SetBehavioursAnimation(won ? *lose : *win);
}

void RoomDiceRoller::OnRewardPanelFailed(engine::Ref<FightGroup> group) {
    if (!group) return;
    // Shows the lost result once more now that the game itself is lost, without reporting another
    // roll.
    PlayResult(*group, false);
    HideDice();
}

void RoomDiceRoller::HideDice() {
    for (const auto& roller : {playerDiceRoller, prisonerDiceRoller}) {
        if (!roller) continue;
        // Stopped before it is moved, or a throw still on its way would carry the die out of its
        // hiding place again.
        roller->Stop();
        TransformExtensions::FitTo(roller->GetTransform(), *diceHidePoint);
    }
}

}  // namespace game
