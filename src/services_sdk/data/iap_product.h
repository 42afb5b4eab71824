#pragma once

#include <compare>
#include <functional>
#include <string>

namespace OrbiskSDK {

enum class IAPProductType { Consumable, NonConsumable, Subscription };

/// A store product, as purchase events carry it. Products compare by their id alone.
struct IAPProduct {
    IAPProduct() = default;
    IAPProduct(std::string id, IAPProductType type) : Id(std::move(id)), Type(type) {}

    std::string Id;
    IAPProductType Type = IAPProductType::Consumable;
    std::string TransactionId;
    double Price = 0;
    /// The price as the store shows it to this player.
    std::string PriceString;
    std::string CurrencyCode;
    std::string Title;
    std::string Description;

    bool operator==(const IAPProduct& other) const { return Id == other.Id; }
    std::strong_ordering operator<=>(const IAPProduct& other) const { return Id <=> other.Id; }
};

}  // namespace OrbiskSDK

template <>
struct std::hash<OrbiskSDK::IAPProduct> {
    size_t operator()(const OrbiskSDK::IAPProduct& product) const noexcept {
        return product.Id.empty() ? 0 : std::hash<std::string>()(product.Id);
    }
};
