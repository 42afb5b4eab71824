/*
 * Pays out earned currency through flying icons. EarnCurrency splits the amount over at most
 * kMaxIcons pooled icons, and each icon calls back on landing to credit its share to the
 * inventory. Until then the money is counted in _outstanding, which OnQuit pays out in one go.
 * Credited and fake earnings use the same icons with an empty callback, so they change no balance.
 * Init has to run first, since a currency missing from the dictionary is credited without a
 * flight.
 */
#include "presentation/currency/currency_floater.h"

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "foundation/managers/menu_manager.h"
#include "foundation/pooling/object_pools.h"
#include "idle/economy/currency.h"
#include "idle/economy/idle_inventory.h"
#include "presentation/audio/feedback_manager.h"
#include "presentation/camera/main_camera_controller.h"
#include "presentation/currency/currency_bar.h"

namespace game {
namespace {

using engine::Ref;
using engine::Vector3;

constexpr float kClaimPause = 1.0f;
constexpr float kFakePause = 0.5f;

/// Equal shares, with what is left over on the last icon.
int ShareOf(int icon, int earnValue, int howMany) {
    // Earning 50 with 20 icons gives 2 to each of the first 19 and 2 + 10 = 12 to the last, so the
    // shares add up to exactly 50.
    return earnValue / howMany + (icon == howMany - 1 ? earnValue % howMany : 0);
}

void PlayHaptic() { FeedbackManager::Instance()->GenerateHaptic(HapticType::LightImpact); }

// Takes the callback by value, so the coroutine owns it across the wait.
engine::Routine CallAfter(float seconds, std::function<void()> action) {
    co_await engine::Seconds(seconds);
    if (action) action();
}

}  // namespace

void CurrencyFloater::Init() {
    for (CurrencyFloaterGroup& group : currencyGroup) {
        // Set before the emplace, because the dictionary stores a copy of the group and the
        // flights read the bar from that copy.
        group.currencyBar = MenuManager::Instance()->GetCurrencyBarBy(*group.currency);
        if (!_currencyDictionary.emplace(group.currency, group).second) {
            throw std::logic_error("The floater has two groups for \"" + group.currency->id + "\".");
        }
    }
}

// Zero is dropped without a claim. A negative amount credits nothing but still announces one: for
// -5, min gives -5 icons and the loop never runs.
void CurrencyFloater::EarnCurrency(Ref<Currency> currency, Vector3 startPosition, int earnValue) {
    if (earnValue == 0) return;

    const auto group = _currencyDictionary.find(currency);
    if (group != _currencyDictionary.end() && !_hasQuit) {
        StartRoutine(EarnCurrencies(group->second, startPosition, earnValue, std::min(earnValue, kMaxIcons), false));
        return;
    }
    if (earnValue > 0) OnMoveComplete(earnValue, currency);
    StartRoutine(AnnounceClaim());  // Panels stay open until they hear it.
}

void CurrencyFloater::ShowCreditedCurrency(Ref<Currency> currency, Vector3 startPosition, int earnValue) {
    // Unlike EarnCurrency, a negative amount ends here too, with no claim announced.
    if (earnValue <= 0) return;

    const auto group = _currencyDictionary.find(currency);
    if (group != _currencyDictionary.end() && !_hasQuit) {
        StartRoutine(EarnCurrencies(group->second, startPosition, earnValue, std::min(earnValue, kMaxIcons), true));
        return;
    }
    StartRoutine(AnnounceClaim());
}

void CurrencyFloater::EarnCurrency(std::string_view currency, Vector3 startPosition, int earnValue) {
    EarnCurrency(IdleInventory::GetCurrencyById(currency, true), startPosition, earnValue);
}

void CurrencyFloater::EarnCurrencyAtWorldPoint(Ref<Currency> currency, Vector3 worldPosition, int earnValue) {
    EarnCurrency(currency, MainCameraController::WorldToScreenPoint(worldPosition), earnValue);
}

engine::Routine CurrencyFloater::EarnCurrencies(CurrencyFloaterGroup floaterGroup, Vector3 startPosition, int earnValue,
                                                int howMany, bool isCredited) {
    // The whole amount is booked before the first icon leaves, so a quit also pays the shares not
    // yet launched. If 3 icons of 2 have landed out of 50, 44 are still owed.
    if (!isCredited) _outstanding[floaterGroup.currency] += std::max(earnValue, 0);
    PlayHaptic();

    for (int i = 0; i < howMany; ++i) {
        // Read anew for each icon, so later ones follow a bar that has moved.
        const Vector3 bar = floaterGroup.currencyBar->icon->GetTransform().Position();
        UISplineMovement::Arrival landed = nullptr;
        if (!isCredited) landed = std::bind_front(&CurrencyFloater::OnIconLanded, this);
        TakeIcon(floaterGroup)
            .StartMovement(startPosition, bar, ShareOf(i, earnValue, howMany), floaterGroup.currency, landed);
        co_await engine::RealSeconds(floaterGroup.totalDuration / howMany);
    }
    // Runs on time alone and does not wait for landings, so listeners may hear the claim before
    // the last share is credited.
    co_await AnnounceClaim();
}

engine::Routine CurrencyFloater::AnnounceClaim() {
    co_await engine::Seconds(kClaimPause);
    OnCurrencyClaimShowed.Raise();
}

void CurrencyFloater::EarnFakeCurrency(const CurrencyFloaterGroup& floaterGroup, Vector3 startPosition,
                                       Vector3 endPosition, int earnValue, int howMany,
                                       std::function<void()> onCompleted) {
    // Returns before the callback is scheduled, so onCompleted does not run for an amount of 0.
    if (earnValue == 0) return;

    // Completion is timed from the call, not tied to the icons: a totalDuration of 1 gives 1.5
    // seconds.
    StartRoutine(CallAfter(floaterGroup.totalDuration + kFakePause, std::move(onCompleted)));
    StartRoutine(EarnFakeCurrencyRoutine(floaterGroup, startPosition, endPosition, earnValue, howMany));
}

engine::Routine CurrencyFloater::EarnFakeCurrencyRoutine(CurrencyFloaterGroup floaterGroup, Vector3 startPosition,
                                                         Vector3 endPosition, int earnValue, int howMany) {
    for (int i = 0; i < howMany; ++i) {
        TakeIcon(floaterGroup)
            .StartMovement(startPosition, endPosition, ShareOf(i, earnValue, howMany), floaterGroup.currency, nullptr);
        co_await engine::RealSeconds(floaterGroup.totalDuration / howMany);
        PlayHaptic();
    }
}

UISplineMovement& CurrencyFloater::TakeIcon(const CurrencyFloaterGroup& floaterGroup) {
    return ObjectPools::CreateObject<UISplineMovement>(*floaterGroup.splineMovementTemplate, &GetTransform());
}

void CurrencyFloater::OnIconLanded(int amount, Ref<Currency> currency) {
    // OnQuit has already paid this share, so crediting it here would pay it twice.
    if (_hasQuit) return;

    _outstanding[currency] -= amount;
    OnMoveComplete(amount, currency);
}

void CurrencyFloater::OnMoveComplete(int amount, Ref<Currency> currency) {
    IdleInventory::EarnCurrency(amount, currency);
}

// What is still in the air has been claimed or paid for already.
void CurrencyFloater::OnQuit() {
    // Set before the payout, so an EarnCurrency call made from now on credits directly instead of
    // launching icons.
    _hasQuit = true;
    // The map is emptied before anything is credited, so the loop runs over its own copy and no
    // amount stays booked.
    for (const auto& [currency, amount] : std::exchange(_outstanding, {})) {
        if (amount > 0) OnMoveComplete(engine::TruncateToInt(static_cast<double>(amount)), currency);
    }
}

}  // namespace game
