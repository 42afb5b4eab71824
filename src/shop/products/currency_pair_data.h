#pragma once

#include <string>

namespace engine {
class FieldList;
}

namespace game {

/// An amount of a currency, named by its id, as the remote configuration writes it.
struct CurrencyPair {
    std::string currency;
    int amount = 0;

    bool IsValid() const { return amount > 0 && !currency.empty(); }
    void Fields(engine::FieldList& f);
};

}  // namespace game
