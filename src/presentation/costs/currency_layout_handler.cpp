/*
 * Lays out a list of costs in reused containers, and checks and pays from that same list. New
 * costs first send the active containers to the passive pool; each accepted cost then takes one
 * from the pool, or a new one from the template if the pool is empty. Hiding a container switches
 * its object off but leaves it in the active list, so the size follows the visible ones while
 * checks and payment cover them all.
 */
#include "presentation/costs/currency_layout_handler.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/layout.h"
#include "idle/economy/currency.h"
#include "idle/economy/idle_inventory.h"
#include "presentation/costs/currency_layout_data.h"
#include "presentation/costs/currency_ui_container.h"

namespace game {

using engine::Ref;

void CurrencyLayoutHandler::AddCurrencyLayout(const std::vector<CurrencyCost>& costs) {
    // No rearranging yet; the call at the end does it once for the final set, and switches the
    // activity object off if no cost was accepted.
    Clear(false);
    for (const CurrencyCost& cost : costs) {
        if (std::ranges::count(availableCurrencies, cost.currency) > 0) SetFieldsContainer(cost);
    }
    Rearrange();
}

void CurrencyLayoutHandler::Clear(bool rearrange) {
    _passiveContainers.insert(_passiveContainers.end(), _activeContainers.begin(), _activeContainers.end());
    _activeContainers.clear();
    for (const auto& container : _passiveContainers) container->GetObject().SetActive(false);
    // If skipped, the size and the activity object stay as they were until the next Rearrange.
    if (rearrange) Rearrange();
}

Ref<CurrencyUIContainer> CurrencyLayoutHandler::TakeContainer() {
    if (_passiveContainers.empty()) {
        return currencyLayoutData->containerTemplate->Instantiate(&parent->GetTransform())
            .GetComponent<CurrencyUIContainer>();
    }
    // Clear appends at the back, so the container that has waited longest is used first.
    const Ref<CurrencyUIContainer> first = _passiveContainers.front();
    _passiveContainers.erase(_passiveContainers.begin());
    return first;
}

CurrencyUIContainer& CurrencyLayoutHandler::SetFieldsContainer(const CurrencyCost& cost) {
    CurrencyUIContainer& container = *_activeContainers.emplace_back(TakeContainer());
    // Enabling refreshes the look from the container's previous cost; SetFields below replaces
    // that with the new one.
    container.GetObject().SetActive(true);
    container.GetTransform().SetParent(&parent->GetTransform());
    container.GetTransform().SetLocalPose(engine::kZero, engine::kIdentity, engine::kOne);
    // Throws if the currency has no entry in the layout data, so each available currency needs
    // one.
    container.SetFields(cost, currencyLayoutData->GetData(cost.currency));
    return container;
}

void CurrencyLayoutHandler::HideElementAt(int index) {
    // The index counts hidden containers too, and one out of range throws.
    _activeContainers.at(index)->GetObject().SetActive(false);
    Rearrange();
}

int CurrencyLayoutHandler::GetActiveContainerCount() const {
    return std::ranges::count_if(_activeContainers, [](const auto& each) { return each->GetObject().ActiveSelf(); });
}

void CurrencyLayoutHandler::RearrangeBy(int amount) {
    // Goes by the list, not by the amount: with every container hidden the object stays active.
    activityObject->SetActive(!_activeContainers.empty());
    // Pooled containers keep their old place among the siblings, so the order of the costs is
    // written again.
    for (int i = 0; const auto& container : _activeContainers) container->GetTransform().SetSiblingIndex(i++);

    const int axis = isVertical ? 1 : 0;
    engine::Vector2 min = sizeRect->OffsetMin();
    engine::Vector2 max = sizeRect->OffsetMax();
    min[axis] = 0;
    // With a base width of 0.2 and an offset of 0.3, two visible containers give 0.2 + 0.3 * 2 =
    // 0.8. The other axis keeps its offsets.
    max[axis] = currencyLayoutData->GetTotalOffset(amount);
    sizeRect->SetOffsets(min, max);

    engine::Vector3 position = sizeRect->GetTransform().LocalPosition();
    position[axis] = position.z = 0;
    sizeRect->GetTransform().SetLocalPosition(position);

    // The containers were put back at the origin, which a group takes for no change when it is the same set again.
    engine::RebuildLayout(*parent);
}

Ref<CurrencyUIContainer> CurrencyLayoutHandler::GetContainerByCurrency(Ref<Currency> currency) const {
    for (const auto& container : _activeContainers) {
        if (container->IsCurrencyValid(currency)) return container;
    }
    return {};
}

std::optional<std::string> CurrencyLayoutHandler::GetCurrencyIdAt(int i) const {
    if (i < 0 || i >= std::ssize(_activeContainers)) return std::nullopt;
    return _activeContainers[i]->currencyCost.currency->id;
}

CurrencyLayoutHandler::Containers CurrencyLayoutHandler::GetMissingCurrencyUIContainers() {
    Containers missing;
    for (const auto& container : _activeContainers) {
        const bool canBuy = container->CanBuyCurrency().first;
        if (!canBuy) missing.push_back(container);
        // Reuses the answer just found, so the look and the returned list agree.
        container->ApplyActivityEffect(canBuy);
    }
    return missing;
}

std::vector<CurrencyCost> CurrencyLayoutHandler::GetMissingCurrencyCosts() {
    std::vector<CurrencyCost> costs;
    for (const auto& container : GetMissingCurrencyUIContainers()) costs.push_back(container->currencyCost);
    return costs;
}

void CurrencyLayoutHandler::ReloadActivity() {
    for (const auto& container : _activeContainers) container->ApplyActivityEffect();
}

void CurrencyLayoutHandler::SpendCosts() {
    // Paying one cost tells listeners, who may lay out other costs before the next is paid.
    std::vector<CurrencyCost> costs;
    for (const auto& container : _activeContainers) costs.push_back(container->currencyCost);
    for (const CurrencyCost& cost : costs) IdleInventory::SpendCurrency(cost);
}

}  // namespace game
