#pragma once

#include "content/economy/currencies.h"
#include "content/economy/economy.h"
#include "foundation/analytics/analytics_manager.h"
#include "idle/economy/idle_inventory.h"
#include "presentation/audio/feedback_manager.h"
#include "presentation/audio/sound_manager.h"
#include "support/game_test.h"

namespace support {

/// A game with the shipped inventory, currencies, costs and upgrades, and the managers that a purchase reports to.
class EconomyTest : public GameTest {
protected:
    EconomyTest() {
        Spawn<game::AnalyticsManager>();
        RestartEconomy();
    }

    /// Replaces the managers by new ones, which know only what was saved. `change` may edit them before they start.
    void RestartEconomy(const engine::Template::Builder& change = {}) {
        if (_economy) {
            engine::Destroy(*_economy);
            Step();
        }
        _economy = Build("Economy", [&change](engine::SceneObject& root) {
            content::BuildEconomy(root);
            if (change) change(root);
        });
    }

    static void Earn(int amount, std::string_view currency = content::currencies::kMoney) {
        game::IdleInventory::EarnCurrency(amount, content::currencies::Get(currency));
    }

    static int Total(std::string_view currency = content::currencies::kMoney) {
        return game::IdleInventory::GetCurrencyAmountBy(content::currencies::Get(currency));
    }

private:
    engine::Ref<engine::SceneObject> _economy;
};

}  // namespace support
