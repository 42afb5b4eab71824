#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/remote/remote_item_data.h"
#include "foundation/states/remote_state_data.h"
#include "shop/products/currency_pair_data.h"

namespace engine {
class FieldList;
}

namespace game {

/// Sharing the game for rewards, one for each share.
struct NativeShareData : BaseRemoteItem {
    std::string titleText;
    std::string progressText;
    std::string buttonText;
    std::vector<CurrencyPair> currencyPairs;
    RemoteStateData activityData;

    bool Enabled() const override;
    /// The message to share; there is none without a store link.
    std::optional<std::string> SharedLinkText() const;
    void Fields(engine::FieldList& f);

private:
    std::string _sharedLinkText;
};

}  // namespace game
