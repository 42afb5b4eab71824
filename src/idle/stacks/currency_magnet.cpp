/*
 * Draws money within reach to the player and credits it. A loose item is taken as it enters the
 * trigger, while a pile is taken item by item as long as contact lasts, or all at once after a
 * while if the collect type allows it. Either way Pull hangs the item under a follower object and
 * moves it to that object's origin, so that it keeps up with a moving player.
 */
#include "idle/stacks/currency_magnet.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "idle/economy/character_item.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/resource_item.h"
#include "idle/storages/currency_storage.h"
#include "presentation/scene/followers.h"
#include "prison/player/player_brain.h"

namespace game {

namespace {

constexpr float kReachFactor = 3;
constexpr float kPilePullDuration = 0.2f;
constexpr float kPulledScale = 0.2f;

}  // namespace

void CurrencyMagnet::OnStart() {
    SetPlayerItemValues();
    // Comes before the radius is set, because it adds the collider if none was authored.
    CreateComponents();
    ChangeCollectRadius();
}

void CurrencyMagnet::SetPlayerItemValues() { collectDuration = playerItem2->stackDuration * 0.5f; }
void CurrencyMagnet::ChangeCollectRadius() { collider->SetRadius(collectRadius * kReachFactor); }

void CurrencyMagnet::CreateComponents() {
    if (!collider) collider = GetObject().AddComponent<engine::SphereCollider>();
    collider->SetTrigger(true);
    if (!GetComponent<engine::Rigidbody>()) GetObject().AddComponent<engine::Rigidbody>().isKinematic = true;
    if (!moneyParent) CreateMoneyParent();
}

void CurrencyMagnet::CreateMoneyParent() {
    // Beside the player rather than under, so that money on its way does not swing round when the player turns.
    const engine::Transform& player = GetComponentInParent<PlayerBrain>()->GetTransform();
    moneyParent = engine::SceneObject::Create("PlayerFollower");
    moneyParent->GetTransform().SetParent(player.Parent());
    moneyParent->GetTransform().SetPositionAndRotation(player.Position(), player.Rotation());
    moneyParent->AddComponent<TransformFollower>().target = GetTransform();
}

void CurrencyMagnet::OnTriggerEnter(engine::Collider& other) {
    const auto item = other.GetComponentInParent<ResourceItem>();
    if (item && IsLooseMoney(*item)) CollectSingleResourceItems(*item);
    if (PileOf(other)) _canCollect = true;
}

void CurrencyMagnet::OnTriggerStay(engine::Collider& other) {
    if (!_canCollect) return;
    if (const auto pile = PileOf(other)) CollectCurrencies(*pile);
}

void CurrencyMagnet::OnTriggerExit(engine::Collider& other) {
    if (other.GetObject().Tag() != Storage::kZoneTag) return;
    _collectTimer = _takeAllTimer = 0;
    _canCollect = false;
    // Read again here, so that a changed stack duration counts from the next pile on.
    SetPlayerItemValues();
}

bool CurrencyMagnet::IsLooseMoney(const ResourceItem& item) const {
    // One that is already on its way must not be credited twice.
    return item.pickable && item.GetObject().Parent() != moneyParent &&
           std::count(collectibleCurrencies.begin(), collectibleCurrencies.end(), item.currency) > 0;
}

engine::Ref<OutputStorage> CurrencyMagnet::PileOf(const engine::Collider& other) const {
    const auto storage = other.GetComponentInParent<OutputStorage>();
    return storage && storage->HasCurrency(collectibleCurrencies) ? storage : nullptr;
}

void CurrencyMagnet::CollectSingleResourceItems(ResourceItem& item) {
    // Pull stops every tween of the item, so the scale tween can only be started after it.
    PullAndCredit(item, collectDuration);
    engine::tween::Scale(item.GetTransform(), kPulledScale, collectDuration).Ease(engine::Ease::InCubic);
}

void CurrencyMagnet::CollectCurrencies(OutputStorage& storage) {
    _collectTimer += engine::Time::Delta();
    _takeAllTimer += engine::Time::Delta();
    // At most one item is taken per interval. With a `collectDuration` of 0.1 and steps of 0.04,
    // the third step reaches 0.12 and takes one; the timer then restarts from 0 and the extra 0.02
    // is lost.
    if (_collectTimer <= collectDuration) return;

    if (!storage.IsEmpty() && !dynamic_cast<CurrencyStorage*>(&storage)) {
        const engine::Ref<ResourceItem> item = storage.TakeLastItem();
        // The timer is left as it is, so the next step tries again without a new wait.
        if (!item) return;
        PullAndCredit(*item, kPilePullDuration);
        if (collectType == CollectTypes::TakeAllAfterAWhile && _takeAllTimer > takeAllDuration) {
            // The item just taken is credited on its own when it arrives; its worth is used for
            // each one left in the pile.
            TakeAll(storage, item->Value());
            _takeAllTimer = 0;
        }
    }
    _collectTimer = 0;
}

void CurrencyMagnet::TakeAll(OutputStorage& storage, int value) {
    storage.ItemsForeach([this](ResourceItem& item) {
        // These callbacks only destroy, because the whole sum is credited below without waiting
        // for the items to arrive.
        Pull(item, collectDuration).OnComplete([&item] { engine::Destroy(item.GetObject()); });
    });
    // Seven items left at a worth of 5 earn 35. The count is read before ClearItems empties the
    // storage.
    IdleInventory::EarnMoney(value * storage.itemCount);
    storage.ClearItems();
}

engine::Tween CurrencyMagnet::Pull(ResourceItem& item, float duration) {
    engine::Transform& transform = item.GetTransform();
    engine::tween::KillOf(transform);
    // The new parent also marks the item as on its way, which is what IsLooseMoney checks.
    transform.SetParent(&moneyParent->GetTransform());
    return engine::tween::LocalMove(transform, engine::kZero, duration).Ease(engine::Ease::InCubic);
}

void CurrencyMagnet::PullAndCredit(ResourceItem& item, float duration) {
    Pull(item, duration).OnComplete([&item] {
        IdleInventory::EarnMoney(item.Value());
        engine::Destroy(item.GetObject());
    });
}

}  // namespace game
