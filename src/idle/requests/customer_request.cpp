/*
 * Draws the random amounts that customers ask for and prepares the storages that are to receive
 * the items.
 */
#include "idle/requests/customer_request.h"

#include "engine/engine.h"
#include "idle/storages/storage.h"

namespace game {

CustomerRequest CustomerRequestData::GetCustomerRequest(engine::Ref<Storage> storage) const {
    // The upper bound of the draw is left out, hence the + 1: bounds of 2 and 4 give 2, 3 or 4.
    return {storage, currency, amountMin == amountMax ? amountMin : engine::Random::Range(amountMin, amountMax + 1)};
}

void CustomerCheckout::OnCreate() {
    for (const auto& [request, pair] : pairs) {
        pair.storage->currencies.push_back(request.currency);
        pair.storage->SetCapacity(pair.capacity);
    }
}

std::vector<game::CustomerRequest> CustomerCheckout::CustomerRequest() const {
    std::vector<game::CustomerRequest> requests;
    for (const auto& [request, pair] : pairs) requests.push_back(request.GetCustomerRequest(pair.storage));
    return requests;
}

int StorageRequest::GetRandomRequestAmount(glm::ivec2 range) { return engine::Random::Range(range.x, range.y + 1); }

}  // namespace game
