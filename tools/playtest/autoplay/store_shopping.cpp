#include "store_shopping.h"

#include "../inspect.h"
#include "engine/engine.h"
#include "engine/ui/ui_probe.h"
#include "foundation/saving/persist_manager.h"
#include "idle/economy/currency.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/idle_references.h"
#include "platform/store/local_store.h"
#include "shop/products/iap_shop.h"
#include "sight.h"

namespace playtest {
namespace {

/// Seconds that a sheet or a question takes to come up.
constexpr double kAnswerWait = 5;
/// Seconds after a purchase before the next.
constexpr double kBetweenPurchases = 60;
/// Seconds before a card that was not for sale is looked for again.
constexpr double kLookAgain = 300;
/// The one pack paid for with money, once the player has liked the game enough to reach the second prison.
constexpr char kPack[] = "money_pack_small";
/// Diamonds kept for skins, fights and bribes; only what is beyond goes to trades.
constexpr int kKeptDiamonds = 40;
struct Trade {
    const char* card;
    int diamonds;
};
/// The better trade first.
constexpr Trade kTrades[] = {{"money_exchange_large", 25}, {"money_exchange_small", 5}};

int Diamonds() {
    if (!game::IdleInventory::HasInstance()) return 0;
    for (const auto& currency : game::IdleInventory::References().currencies) {
        if (currency->id == "diamond") return game::IdleInventory::GetCurrencyAmountBy(currency);
    }
    return 0;
}

engine::Ref<engine::SceneObject> PriceOf(const std::string& card) {
    const auto found = FindObjects("Cards/" + card + "/Face/Buy");
    return found.empty() || !found.front()->ActiveInHierarchy() ? nullptr : found.front();
}

/// Taps the price, or first drags the shop's list until it is in view; nothing while a window over the list would take
/// the drag.
std::optional<Move> Buy(engine::SceneObject& price) {
    if (engine::ui::TouchPointOf(price)) return Move{.tap = price};
    const auto lists = FindObjects("Shop/Content/Body/List");
    if (lists.empty()) return std::nullopt;
    return DragTowards(*lists.front(), price, Scrolling::Vertical);
}

}  // namespace

std::string StoreShopping::Choose(const Sight& sight) {
    if (!_hasPaid) _hasPaid = !platform::LocalStore::SavedLedger().empty();
    if (!*_hasPaid && sight.Record().dayCountB >= 1) return kPack;
    const int spare = Diamonds() - kKeptDiamonds;
    for (const Trade& trade : kTrades) {
        if (spare >= trade.diamonds) return trade.card;
    }
    return {};
}

std::optional<Move> StoreShopping::Consider(const Sight& sight) {
    if (!_buying.empty()) {
        const auto pay = sight.Button("BuyButton");
        const auto confirm = sight.Button("ConfirmTrade");
        if (!pay && !confirm && sight.Now() < _waitEnd) return Move{};
        // One purchase at a time, with a pause after it, so that a shop that does not answer is left for a while.
        _buying.clear();
        _nextLook = sight.Now() + kBetweenPurchases;
        if (pay) _hasPaid = true;
        if (pay || confirm) return Move{.tap = pay ? pay : confirm};
    } else if (sight.Button("BuyButton") || sight.Button("ConfirmTrade")) {
        // A sheet or a question that it did not ask for stands over the shop: it is turned down first.
        return std::nullopt;
    }
    if (!sight.IsInPrison() || !sight.IsPlaying() || !sight.Has("dig_tutorial_done") || sight.Has("in_mine") ||
        sight.Has("mopping")) {
        return std::nullopt;
    }
    const std::string card = sight.Now() < _nextLook ? std::string() : Choose(sight);
    if (card.empty()) return std::nullopt;
    if (!game::IAPShop::IsShowing) {
        const auto open = sight.Button("ShopButtonFace");
        return open ? std::optional<Move>(Move{.tap = open}) : std::nullopt;
    }
    const engine::Ref<engine::SceneObject> price = PriceOf(card);
    if (!price) {
        // Not for sale now: it is looked for again later.
        _nextLook = sight.Now() + kLookAgain;
        return std::nullopt;
    }
    std::optional<Move> move = Buy(*price);
    if (move && move->tap) {
        _buying = card;
        _waitEnd = sight.Now() + kAnswerWait;
    }
    return move;
}

}  // namespace playtest
