/*
 * Keeps the stamina and power that limit digging, and shows them through bars, events and sweat. A
 * swing spends power at once and starts a stamina drain that UpdateStamina carries on each frame;
 * if no new swing follows a hit in time, TryIncreaseStamina begins a rest, during which taps are
 * refused until SetMax ends it. GetPersistData supplies the limits that the rest of the code works
 * with.
 */
#include "digging/mining/mine_controller.h"
#include "digging/mining/player_boost_handler.h"
#include "engine/engine.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "foundation/bars/fill_bar_controller.h"
#include "idle/economy/idle_persist_data.h"
#include "prison/player/player_brain.h"

namespace game {
namespace {

using engine::Time;

constexpr char kDamageSlider[] = "player_mine_damage";
/// Full bars a second.
constexpr float kRefillRate = 1.6f;
constexpr float kSweatFollowRate = 25;
constexpr float kMostDropsASecond = 100;

}  // namespace

void MineController::GetPersistData(const CharacterPersistData& data) {
    const PlayerBoostHandler& boost = *_brain->playerBoostHandler;
    _mineSpeed = data.mineSpeed * boost.mineSpeedMultiplier;
    _staminaAmount = _staminaMax = data.stamina * boost.staminaMultiplier;
    _powerAmount = static_cast<float>(data.power) * boost.powerMultiplier;
    // The share becomes an amount: a threshold of 0.3 with a maximum of 20 gives 6. At a threshold
    // of 0 sweating never starts.
    _sweatingBorder = sweatThreshold * _staminaMax;
    onCountdownChanged.Raise(data.mineCountdown);
    FillPower();
}

void MineController::GetStatsOnMiningDone(bool isMining) {
    if (isMining) return;
    // The dig button is off during a rest, and only hearing of a full bar switches it on again.
    if (_isResting) SetMax();
    _staminaAmount = _staminaMax;
    _staminaDecreasing = false;
    // Otherwise the rest scheduled by the last hit would still begin, although the bar is full.
    StopRoutine(_tryIncreaseStaminaRoutine);
    FillPower();
    HandleSweating();
}

// Each swing costs as much power as the damage it can deal, stopping at zero: with damage 20, 50
// goes to 30, 10 and 0.
void MineController::DecreasePower() {
    if (!_powerDecreaseDisabled) SetPower(std::max(_powerAmount - _damage, 0.0f));
}

void MineController::SetPower(float value) {
    _powerAmount = value;
    const auto most = static_cast<float>(_brain->Power());
    if (powerFillBar) powerFillBar->SetFillAmount(engine::Clamp(value, 0.0f, most), most);
    OnPowerChanged.Raise(value, most);
}

// Redraws the stamina bar too, which GetPersistData and GetStatsOnMiningDone rely on after setting
// the amount directly.
void MineController::FillPower() {
    UpdateStaminaBar();
    SetPower(static_cast<float>(_brain->Power()));
}

engine::Routine MineController::TryIncreaseStamina() {
    co_await engine::Seconds(_staminaIncreaseDelay);
    OnStaminaDepleted.Raise();
    _isResting = true;
    _staminaDecreasing = false;
}

void MineController::UpdateStamina() {
    HandleSweating();
    OnStaminaUpdated.Raise(_staminaAmount, _staminaMax);

    if (_isResting && !_inAnimation) {
        // At 1.6 bars a second an empty bar is full after 0.625 seconds, whatever the maximum.
        _staminaAmount += Time::Delta() * _staminaMax * kRefillRate;
        if (_staminaAmount >= _staminaMax) SetMax();
    } else if (_staminaDecreasing) {
        // Drains by the recorded speed, without the boost that _mineSpeed includes: at speed 1.5,
        // a stamina of 6 lasts 4 seconds.
        _staminaAmount = std::max(_staminaAmount - Time::Delta() * character->PersistData().mineSpeed, 0.0f);
        if (_staminaAmount == 0) _isResting = true;
    } else {
        return;
    }
    UpdateStaminaBar();
}

void MineController::UpdateStaminaBar() {
    if (staminaFillBar) staminaFillBar->SetFillAmount(_staminaAmount, _staminaMax);
}

void MineController::SetMax() {
    _isResting = false;
    _staminaAmount = _staminaMax;
    OnStaminaReCharged.Raise();
    OnStaminaUpdated.Raise(_staminaAmount, _staminaMax);
}

void MineController::SetInfiniteStamina(bool state) {
    _infinite = state;
    if (!state) return;
    // UpdateStamina does not run while stamina is infinite, so the bar and the sweat are brought
    // up to date here.
    SetMax();
    UpdateStaminaBar();
    HandleSweating();
}

void MineController::HandleSweating() {
    if (!isSweating) {
        isSweating = _staminaAmount < _sweatingBorder;
        if (isSweating) sweatingParticle->Play();
    } else if (_staminaAmount > _sweatingBorder) {
        isSweating = false;
        sweatingParticle->Stop();
        ShowSweat(0);
    } else {
        // Maps the border to 0 and empty to 1: with a border of 6, a stamina of 3 gives 0.5, which
        // is 50 drops a second once reached.
        const float target = engine::InverseLerp(_sweatingBorder, 0, _staminaAmount);
        ShowSweat(engine::Lerp(_sweatingAmount, target, Time::Delta() * kSweatFollowRate));
    }
}

void MineController::ShowSweat(float amount) {
    _sweatingAmount = amount;
    sweatingParticle->rateOverTime = amount * kMostDropsASecond;
    playerSkin->OwnMaterial()->SetFloat(engine::material_property::kColorMaskStrength, amount);
}

std::vector<DebugSliderData> MineController::GetData() const { return {{kDamageSlider, _damage, 0, {1, 60}}}; }

void MineController::SetValues(const Values& data) {
    _damage = static_cast<float>(engine::TruncateToInt(data.at(kDamageSlider).value));
    FillPower();
    _sweatingBorder = _staminaMax * sweatThreshold;
}

}  // namespace game
