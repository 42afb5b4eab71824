/*
 * Sets the player up from the saved stats, puts him back in order on a restart or a new day, and
 * handles his stacks and his money. OnCreate() wires the events, and OnStart() then picks the
 * movement mode and turns mining off. Restart() and OnDayChanged() share the helpers that clear
 * the movement flags and the digging, but a new day brings the player back to his cell only in
 * certain cases. Gains and losses of money both appear through ShowMoney().
 */
#include "prison/player/player_brain.h"

#include "digging/ladders/ladder_checker.h"
#include "digging/level/level_data_helper.h"
#include "digging/level/prison_level_controller.h"
#include "digging/mining/mine_controller.h"
#include "digging/mining/mining_follower.h"
#include "digging/mining/player_boost_handler.h"
#include "digging/mining/player_tool_handler.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/painting.h"
#include "engine/render/camera.h"
#include "foundation/managers/menu_manager.h"
#include "foundation/pooling/object_pools.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/scenes/screen_fader.h"
#include "foundation/settings/game_settings.h"
#include "foundation/states/game_state_invoker.h"
#include "foundation/states/game_state_listener.h"
#include "idle/characters/character_animator.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/idle_persist_data.h"
#include "idle/stacks/idle_stack.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/buttons/fighter_button.h"
#include "presentation/camera/dolly_cart_controller.h"
#include "presentation/currency/money_lose_feedback.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/escape/gravelock_controller.h"
#include "prison/fights/fight_manager.h"
#include "prison/npc/guard_brain.h"
#include "prison/rooms/prison_room.h"
#include "quests/mop/mop_machine.h"
#include "quests/mop/mop_zone.h"

namespace game {
namespace {

constexpr float kFollowerClimbRate = 20;
constexpr float kBlinkSeconds = 1;
constexpr float kFightingFlagSeconds = 1;

bool IsEmpty(const IdleStack& stack) { return stack.CurrentStackState() == StackStates::Empty; }

}  // namespace

void PlayerBrain::OnCreate() {
    _camera = engine::Camera::Main();
    for (const auto& stack : {stacker, trashStacker}) {
        stack->onItemAdd.Add(this, &PlayerBrain::OnItemAdd);
        stack->onItemRemove.Add(this, &PlayerBrain::OnItemRemove);
    }
    if (MenuManager::HasInstance()) MenuManager::Instance()->SetGameUICanvasGroup(1, true);

    // These subscriptions end with the player.
    PrisonLevelController::onRestart.Add(this, &PlayerBrain::OnRestart);
    DollyCartController::onDollyCartActivity.Add(this, &PlayerBrain::OnDollyCartActivity);
    DayCycleManager::onDayChanged.Add(this, &PlayerBrain::OnDayChanged);
    MopZone::OnMopStateChanged.Add(this, &PlayerBrain::OnMopStateChanged);
    PrisonLevelController::OnGuardAlmostCaughtPlayer.Add(this, &PlayerBrain::EmoteTowardsGuard);
    PrisonLevelController::OnGuardCaughtPlayer.Add(this, &PlayerBrain::OnGuardCaught);
    DayCycleManager::onNightCountdownEnd.Add(this, &PlayerBrain::OnNightCountdownEnd);
    FighterButton::OnFightButtonClicked.Add(this, &PlayerBrain::OnFightButtonClick);
    GravelockController::OnLockPickStateChanged.Add(this, &PlayerBrain::OnLockPickStateChanged);
    SubscribeDigLevelEvents();
}

void PlayerBrain::OnStart() {
    // A camera that is built after the player is not the main one yet when the player is created.
    if (!_camera) _camera = engine::Camera::Main();
    maxDegreeDelta = GameSettings::Current()->playerSettings.thirdPersonMaxDegreeDelta;
    CharacterBrainBase::OnStart();
    SetMovement(movementType);
    EnableMining(false, true);
}

// Pairs with SubscribeDigLevelEvents() in OnCreate().
void PlayerBrain::OnDestroy() { UnsubscribeDigLevelEvents(); }

void PlayerBrain::InitProperties() {
    CharacterBrainBase::InitProperties();
    const CharacterPersistData stats = PersistData();
    forwardSpeed = stats.movementSpeed;
    // The follower takes over the player's walking speed, so it has to be set again whenever the
    // saved speed changes; its climbing rate is fixed.
    if (miningFollower) miningFollower->speed = {forwardSpeed, kFollowerClimbRate};
    LoadMachineRadius();
    PersistManager::Instance()->SetIncome(stats.income);
    characterAnimator->SetSpeedMultiplier(speedMultiplier);
    characterAnimator->SetFloat("MineSpeed", stats.mineSpeed * playerBoostHandler->mineSpeedMultiplier);
    // Cut off, not rounded: a power of 5 with a multiplier of 1.5 makes 7.5 and is set as 7.
    SetPower(engine::TruncateToInt(static_cast<float>(stats.power) * playerBoostHandler->powerMultiplier));
    // Comes last, when the player is already set up. Listeners get the saved stats without the
    // boost multipliers.
    OnPersistDataInit.Raise(stats);
}

void PlayerBrain::LoadMachineRadius() {
    // Reads the stats afresh, so it can also be called by itself after the saved radius has
    // changed.
    if (mopMachine) mopMachine->cleaner->radius = mopMachine->multiplier * PersistData().cleanRadius;
}

void PlayerBrain::SetRoom(RoomPartType currentRoomType) {
    _playerRoomState = currentRoomType;
    // At most one of the three stays active. They switch in turn, so on the way from Room to Mine
    // both are active for a moment.
    mineInvoker->SetActiveState(currentRoomType == RoomPartType::Mine);
    roomInvoker->SetActiveState(currentRoomType == RoomPartType::Room);
    outsideInvoker->SetActiveState(currentRoomType == RoomPartType::Outside);
    OnRoomTypeChanged.Raise(currentRoomType);
    // Outside, no position freeze left over from digging may hold the player.
    if (currentRoomType == RoomPartType::Outside) UnFreezePositions();
}

// The hands carry one kind of thing at a time, so the stack that is not in use is put away.
void PlayerBrain::OnItemAdd() {
    for (const auto& stack : {stacker, trashStacker}) {
        if (IsEmpty(*stack)) stack->GetObject().SetActive(false);
    }
}

void PlayerBrain::OnItemRemove() {
    // While trash is carried, the empty stacker stays hidden. While the stacker still holds items,
    // trashStacker stays hidden. Once both are empty both are active again, ready for either kind.
    if (IsEmpty(*stacker)) trashStacker->GetObject().SetActive(true);
    if (!IsEmpty(*trashStacker)) return;
    stacker->GetObject().SetActive(true);
    stacker->ChangeStack();
}

void PlayerBrain::OnRestart(PrisonRoom&) { Restart(); }

void PlayerBrain::Restart() {
    toolHandler->ResetTool();
    // Something that carried the player may still be his parent, and would go on moving him after
    // the warp.
    GetTransform().SetParent(nullptr);
    EnableMining(false, false);
    ReleaseMovement();
    rigid->useGravity = true;
    characterAnimator->Reset();
    RestartDigging();
    // A jump or snap that is still under way would carry the player off the spawn point again.
    KillSnapping();
    WarpPlayer(false);
    // Fighting counts as over only a second after the warp.
    engine::tween::DelayedCall(this, kFightingFlagSeconds, [this] { isFighting = false; });
    // Raised when the player already stands on the spawn point. CrawlingHandler, for one, ends the
    // crawl on it.
    OnPlayerReset.Raise();
}

void PlayerBrain::OnDayChanged(bool day) {
    GetTransform().SetParent(nullptr);
    // Nightfall and morning both release the player; what follows the return below is for the
    // morning only.
    ReleaseMovement();
    if (characterAnimator) characterAnimator->Reset();
    if (!day) return;

    const engine::Ref<FightManager> fights = FightManager::HasInstance() ? FightManager::Instance() : nullptr;
    if (LevelDataHelper::CurrentLevelData().digLevelOnly) {
        // A player who is mining or has lost enough fights starts the day in his cell. Otherwise
        // only the digging starts afresh, and he stays where he is.
        if (miningEnabled || (fights && fights->isPlayerLostEnough)) {
            Restart();
        } else {
            EnableMining(false, false);
            RestartDigging();
        }
    }
    // Cleared only now, because the choice above still reads it. It is cleared in levels of the
    // other kind too.
    if (fights) fights->isPlayerLostEnough = false;
    _lostFightCount = 0;
}

// Clears flags only. A snap under way goes on until KillSnapping() ends it.
void PlayerBrain::ReleaseMovement() { _inLadder = _isSnapping = customSnapping = movementDisabled = false; }

void PlayerBrain::RestartDigging() {
    if (mineController) mineController->Restart();
    if (ladderChecker) ladderChecker->Restart();
}

void PlayerBrain::WarpPlayer(bool doBlink) {
    if (!doBlink) return Warp();
    // The callback can outlive the player, so it holds a Ref and tests it instead of capturing
    // this.
    SceneLoader::Instance()->screenFader->Blink(kBlinkSeconds, [player = engine::Ref<PlayerBrain>(this)] {
        if (player) player->Warp();
    });
}

void PlayerBrain::Warp() {
    const engine::Transform& spawnPoint = *PrisonLevelController::Instance()->GetCurrentRoom()->spawnPoint;
    // Moved through the agent, so that the agent and the transform agree on the position. The
    // rotation has to be set separately.
    agent->Warp(spawnPoint.Position());
    GetTransform().SetRotation(spawnPoint.Rotation());
}

void PlayerBrain::OnTriggerEnter(engine::Collider& other) {
    // Touching a guard costs money by night only. VisionTrigger calls DropMoney() too, for being
    // seen.
    if (other.GetComponent<GuardBrain>() && PersistManager::Instance()->IsNight()) DropMoney();
}

void PlayerBrain::DropMoney() {
    if (!canDropMoneyListener->IsStateActive()) return;
    // With no money the amount is 0: the feedback still appears, but nothing is spent.
    const int amount = IdleInventory::TotalMoney() > 0 ? GameSettings::Current()->playerSettings.dropMoneyOnSeen : 0;
    ShowMoney(amount, true);
    if (amount > 0) IdleInventory::SpendCurrency(amount);
}

void PlayerBrain::EarnMoney(int money) {
    CreateCurrency(money);
    SoundManager::Instance()->PlaySound("money");
    IdleInventory::EarnMoney(money);
}

// Only shows the amount. EarnMoney() is what also adds it to the inventory.
MoneyLoseFeedback& PlayerBrain::CreateCurrency(int money) { return ShowMoney(money, false); }

MoneyLoseFeedback& PlayerBrain::ShowMoney(int amount, bool isNegative) {
    engine::Template& text = *GameSettings::Current()->playerSettings.moneyLoseFeedback;
    auto& feedback = ObjectPools::CreateObject<MoneyLoseFeedback>(text, playerCanvas);
    // A pooled object can still be where its last use left it, so it is brought back to the canvas
    // origin.
    feedback.GetTransform().SetLocalPosition(engine::kZero);
    feedback.Init(amount, isNegative);
    return feedback;
}

}  // namespace game
