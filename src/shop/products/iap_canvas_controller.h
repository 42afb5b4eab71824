#pragma once

#include <vector>

#include "foundation/core/singleton.h"
#include "idle/economy/cost.h"

namespace game {

/// The way into the shop's panels.
class IAPCanvasController : public KelvoStudio::Singleton<IAPCanvasController> {
public:
    /// Answers whether a panel was opened; none is while the shop offers no currency packs.
    bool OpenPanelByCurrencies(const std::vector<CurrencyCost>& /*costs*/) { return false; }
};

}  // namespace game
