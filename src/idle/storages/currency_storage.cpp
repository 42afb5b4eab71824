/*
 * Turns a pile of coins into the player's money. Landing coins add their worth to a running total;
 * a take moves the coins and that total out of the storage in one go, then shrinks the coins from
 * the newest to the oldest. Each coin sends an icon to the money bar, and its share is credited
 * only when the icon arrives. The icons need the canvas, camera and bar that are looked up at
 * start.
 */
#include "idle/storages/currency_storage.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "foundation/managers/menu_manager.h"
#include "foundation/pooling/object_pools.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/resource_item.h"
#include "presentation/audio/feedback_manager.h"
#include "presentation/currency/currency_bar.h"

namespace game {

namespace {

constexpr float kCoinFlightDuration = 0.5f;
constexpr float kIconScatter = 15;

/// How many coins to pay in each frame so that a big pile is done in time; 0 for a pile that goes coin by coin.
int BatchSize(int coins, float duration) {
    const float frame = engine::Time::Delta();
    // A frame time of zero has no frame rate, and the division below needs one.
    if (frame <= 0) return 0;
    const int framesPerSecond = static_cast<int>(1 / frame);
    const int steps = static_cast<int>(framesPerSecond * duration) - 2;
    if (framesPerSecond > coins || steps == coins - 1) return 0;
    // With frames of 0.02 s and a duration of 0.5 s there are 50 * 0.5 - 2 = 23 steps, so 200
    // coins go 200 / 23 = 8 to a frame. A pile of 30 is below the 50 frames per second and goes
    // coin by coin.
    return std::max(1, coins / std::max(1, steps));
}

}  // namespace

void CurrencyStorage::OnStart() {
    itemCount = static_cast<int>(items.size());
    if (isFirstMoney) {
        const int owned = IdleInventory::TotalMoney();
        if (owned >= itemCount) return engine::Destroy(GetObject());
        // Owning 3 with 10 coins in the pile leaves 7; owning 10 or more has already removed the
        // whole pile above.
        RemoveNewestCoins(owned);
    }
    FindReferences();
    // Coins authored into the list never went through AddItem, so their worth is counted here,
    // with the first coin's worth standing for all.
    if (HasItem()) _totalMoneyInside = itemCount * WorthOf(*items.front());
    CheckState();
}

void CurrencyStorage::OnEnable() {
    OutputStorage::OnEnable();
    onAddItem.Add(this, &CurrencyStorage::AddMoneyInside);
}

void CurrencyStorage::OnDisable() {
    OutputStorage::OnDisable();
    onAddItem.Remove(this, &CurrencyStorage::AddMoneyInside);
}

void CurrencyStorage::OnDestroy() {
    // The rectangle sits on the main canvas and would outlive the pile. It is null when the pile
    // was destroyed before it looked up its references.
    if (_sampleRectTrans) engine::Destroy(_sampleRectTrans->GetObject());
}

void CurrencyStorage::RemoveNewestCoins(int count) {
    for (int i = 0; i < count; ++i) {
        engine::Destroy(items.back()->GetObject());
        items.pop_back();
        --itemCount;
    }
}

void CurrencyStorage::FindReferences() {
    const MenuManager& menu = *MenuManager::Instance();
    _canvasRectTransform = menu.mainCanvas->GetComponent<engine::UiRect>();
    _coinText = menu.moneyCurrencyBar->icon->GetTransform();
    _mainCamera = engine::Camera::Main();
    _sampleRectTrans = menu.mainCanvas->AddChild("Sample").AddComponent<engine::UiRect>();
}

int CurrencyStorage::WorthOf(ResourceItem& coin) const { return useCustomValue ? eachCurrencyValue : coin.Value(); }

void CurrencyStorage::AddCurrency(engine::Transform& from, int amount) {
    if (amount == 0) return;
    StartRoutine(GenerateItems(currencyResourceItem, from, amount, ProduceMethod::JumpOut, kCoinFlightDuration));
}

void CurrencyStorage::AddMoneyInside(ResourceItem& item) { _totalMoneyInside += WorthOf(item); }

engine::Ref<ResourceItem> CurrencyStorage::TakeLastItem(engine::Transform*, float, float) {
    // No coin is handed over, so the parent, jump and duration play no part; the empty answer
    // tells the caller that it has nothing to carry.
    if (HasItem()) StartRoutine(StartCollecting());
    return {};
}

engine::Routine CurrencyStorage::StartCollecting() {
    // The worth is divided by the number of coins further down, so an empty pile has to stop here.
    if (items.empty()) co_return;

    // The worth leaves with the coins, so that those which land meanwhile keep theirs.
    const auto coins = std::exchange(items, {});
    const int worth = std::exchange(_totalMoneyInside, 0);
    itemCount = 0;

    const int count = static_cast<int>(coins.size());
    if (launchWithParticle) PlayBurst(count);
    const int batch = BatchSize(count, collectDuration);
    const engine::Wait pause =
        batch > 0 ? engine::EndOfFrame()
                  : engine::Seconds((collectDuration - vanishDuration / 2 - spriteMoveDuration) / count);

    // Integer division leaves a remainder, which the last coin carries: a worth of 17 over 5 coins
    // pays 3 four times and then 3 + 2 = 5.
    const int share = worth / count;
    for (int paid = 1; paid <= count; ++paid) {
        FeedbackManager::Instance()->GenerateHaptic(HapticType::LightImpact);
        DisappearMoney(coins[count - paid], paid < count ? share : share + worth % count);
        // A batch of 8 pauses after the 8th, 16th and so on; a batch of 0 counts as 1 and pauses
        // after each coin.
        if (paid % std::max(1, batch) == 0) co_await pause;
    }
}

void CurrencyStorage::PlayBurst(int count) {
    particleSystem->bursts = {{.time = 0, .count = count}};
    particleSystem->Play();
}

void CurrencyStorage::DisappearMoney(engine::Ref<ResourceItem> coin, int worth) {
    // When the coin is gone, its icon starts from the pile itself, so the money still arrives.
    engine::Transform& from = coin ? coin->GetTransform() : GetTransform();
    if (coin) {
        engine::tween::Scale(from, 0.0f, vanishDuration).Ease(engine::Ease::OutQuart).OnComplete(this, [this, coin] {
            CheckState();
            ObjectPools::DestroyObject(coin->GetObject(), 0, true);
        });
    } else {
        CheckState();
    }
    // The icon sets off halfway through the shrinking, while the coin still marks the place.
    StartRoutine(SendMoneyToUI(from, 1, worth, vanishDuration / 2, true));
}

engine::Routine CurrencyStorage::SendMoneyToUI(engine::Ref<engine::Transform> from, int count, int money,
                                               std::optional<float> delay, bool earn) {
    if (delay) co_await engine::Seconds(*delay);
    // The source may vanish during the delay, hence the fallback to the pile. The money is per
    // icon: 3 icons with 10 each earn 30.
    for (int i = 0; i < count; ++i) FlyIcon(from ? *from : GetTransform(), money, earn);
}

void CurrencyStorage::FlyIcon(const engine::Transform& from, int money, bool earn) {
    auto& rect = ObjectPools::CreateObject<engine::UiRect>(*moneyUI);
    engine::Transform& icon = rect.GetTransform();
    icon.SetParent(&_canvasRectTransform->GetTransform());
    icon.SetLocalScale(engine::kOne);
    const engine::Vector3 scatter(engine::Random::InsideUnitCircle() * kIconScatter, 0);
    // The rectangle is shared by all icons of this pile, so its position is read at once, before
    // another call moves it.
    icon.SetPosition(CalculateUIMoneyTransform(from).GetTransform().Position() + scatter);

    engine::tween::Scale(icon, spriteEndScale, spriteMoveDuration).From(engine::Vector3(spriteScaleSize));
    if (rotateUI) engine::tween::Rotate(icon, rotateVec, spriteMoveDuration);
    engine::tween::Move(icon, _coinText->Position(), spriteMoveDuration)
        .Ease(engine::Ease::Linear)
        .OnComplete([&icon, money, earn] {
            // The callback holds the amount itself and uses nothing of the pile, so the credit
            // does not depend on the pile's members.
            if (earn) IdleInventory::EarnMoney(money);
            ObjectPools::DestroyObject(icon.GetObject());
        });
}

engine::UiRect& CurrencyStorage::CalculateUIMoneyTransform(const engine::Transform& worldTransform) {
    const engine::Vector2 viewport(_mainCamera->WorldToViewportPoint(worldTransform.Position()));
    // Viewport coordinates run from 0 to 1 from a corner; taking off 0.5 measures them from the
    // centre. On a canvas 1000 wide, 0.75 becomes 250.
    _sampleRectTrans->SetAnchoredPosition(_canvasRectTransform->Size() * (viewport - 0.5f));
    return *_sampleRectTrans;
}

}  // namespace game
