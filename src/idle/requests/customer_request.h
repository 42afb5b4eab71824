#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/world/component.h"

namespace engine {
class Template;
}

namespace game {

class Currency;
class Storage;

/// So many items of one currency, to be dropped into one storage.
struct CustomerRequest {
    engine::Ref<Storage> storage;
    engine::Ref<Currency> currency;
    int amount = 0;
};

struct CustomerRequestList {
    std::vector<CustomerRequest> pairs;
};

/// What requests are drawn from. Both bounds are included.
struct CustomerRequestData {
    engine::Ref<Currency> currency;
    int amountMin = 0;
    int amountMax = 0;

    CustomerRequest GetCustomerRequest(engine::Ref<Storage> storage) const;
};

struct StoragePair {
    engine::Ref<Storage> storage;
    int capacity = 0;
};

struct CustomerRequestStoragePair {
    CustomerRequestData customerRequestData;
    StoragePair storagePair;
};

/// Ties what customers ask for to the storages that serve them.
class CustomerCheckout : public engine::Component {
public:
    // Authored.
    std::string id;
    std::vector<CustomerRequestStoragePair> pairs;

    /// A new request for each pair.
    std::vector<game::CustomerRequest> CustomerRequest() const;

private:
    void OnCreate() override;
};

/// How many items customers drop into a storage. Each range is a minimum and a maximum, both included.
class StorageRequest : public engine::Component {
public:
    // Authored.
    engine::Ref<Storage> storage;
    engine::Ref<engine::Template> resourceItemDropped;
    glm::ivec2 requestAmount{0};
    /// For when their road is full.
    glm::ivec2 requestAmountOnFull{0};

    static int GetRandomRequestAmount(glm::ivec2 range);
};

}  // namespace game
