#pragma once

#include <optional>
#include <string>

#include "activity.h"

namespace playtest {

/// Shops in the shop that the HUD opens: once in a save, in the second prison, a small pack of cash through the store's
/// sheet, as a player who likes the game pays for it once; and whenever diamonds pile up beyond what skins and fights
/// ask, a trade of them for cash. It brings the card into view, taps its price and answers the sheet or the trade's
/// question.
class StoreShopping : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;

private:
    /// The card to buy now, or nothing.
    std::string Choose(const Sight& sight);

    /// Whether the store has been paid in this save, as its ledger says; read once.
    std::optional<bool> _hasPaid;
    /// The card whose price was tapped, while its sheet or question is awaited, and until when.
    std::string _buying;
    double _waitEnd = 0;
    double _nextLook = 0;
};

}  // namespace playtest
