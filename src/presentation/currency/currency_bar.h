#pragma once

#include "engine/world/component.h"

namespace game {

class Currency;

/// Shows how much the player has of one currency.
class CurrencyBar : public engine::Component {
public:
    // Authored.
    engine::Ref<Currency> currency;
};

}  // namespace game
