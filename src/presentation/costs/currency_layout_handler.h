#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/world/component.h"
#include "idle/economy/cost.h"

namespace engine {
class UiRect;
}

namespace game {

class CurrencyLayoutData;
class CurrencyUIContainer;

/// A row or column of costs in pooled containers. What it shows is what it checks and pays.
class CurrencyLayoutHandler : public engine::Component {
public:
    using Containers = std::vector<engine::Ref<CurrencyUIContainer>>;

    // Authored.
    engine::Ref<CurrencyLayoutData> currencyLayoutData;
    /// Stretched to fit the containers.
    engine::Ref<engine::UiRect> sizeRect;
    engine::Ref<engine::UiRect> parent;
    /// Active while there is a cost.
    engine::Ref<engine::SceneObject> activityObject;
    /// Costs in other currencies are passed over.
    std::vector<engine::Ref<Currency>> availableCurrencies;
    bool isVertical = false;

    /// Replaces the costs.
    void AddCurrencyLayout(const std::vector<CurrencyCost>& costs);
    void AddCurrencyLayout(const CurrencyCost& cost) { AddCurrencyLayout(std::vector{cost}); }
    void Clear(bool rearrange);
    void Rearrange() { RearrangeBy(GetActiveContainerCount()); }
    /// The hidden cost is still checked and paid.
    void HideElementAt(int index);

    /// In the order of the costs.
    const Containers& ActiveContainers() const { return _activeContainers; }
    bool ActiveContainerNullOrEmpty() const { return _activeContainers.empty(); }
    engine::Ref<CurrencyUIContainer> GetContainerByCurrency(engine::Ref<Currency> currency) const;
    std::optional<std::string> FirstCurrencyId() const { return GetCurrencyIdAt(0); }
    std::optional<std::string> GetCurrencyIdAt(int i) const;

    // These also bring the look of every container up to date.
    std::vector<CurrencyCost> GetMissingCurrencyCosts();
    Containers GetMissingCurrencyUIContainers();
    void ReloadActivity();

    /// Does not check whether the player can pay.
    void SpendCosts();

private:
    CurrencyUIContainer& SetFieldsContainer(const CurrencyCost& cost);
    engine::Ref<CurrencyUIContainer> TakeContainer();
    int GetActiveContainerCount() const;
    void RearrangeBy(int amount);

    Containers _activeContainers;
    Containers _passiveContainers;
};

}  // namespace game
