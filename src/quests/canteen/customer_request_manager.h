#pragma once

#include <optional>
#include <vector>

#include "foundation/core/singleton.h"

namespace game {

class Currency;
class CustomerBrain;

/// What one customer is waiting for.
struct CurrentRequestReferenceContainer {
    engine::Ref<CustomerBrain> brain;
    engine::Ref<Currency> currency;
    int amount = 0;
};

/// The canteen's open orders, oldest first, one for each customer at most.
class CustomerRequestManager : public KelvoStudio::Singleton<CustomerRequestManager> {
public:
    CustomerRequestManager() { dontDestroy = false; }

    void AddOrUpdateValue(const CurrentRequestReferenceContainer& container);
    void RemoveData(engine::Ref<CustomerBrain> brain);
    std::optional<CurrentRequestReferenceContainer> GetRequestByIndex(int index) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Clear() { _requests.clear(); }

    std::vector<CurrentRequestReferenceContainer> _requests;
};

}  // namespace game
