#pragma once

#include <optional>
#include <string>

#include "engine/data/ordered_map.h"

namespace engine {
class FieldList;
}

namespace OrbiskSDK {

/// A value that differs between platforms. Only this platform's is kept.
class PlatformData {
public:
    PlatformData() = default;
    PlatformData(const std::string& /*ios*/, std::string android) : _android(std::move(android)) {}

    const std::string& Value() const { return _android; }
    void SetValue(std::string value) { _android = std::move(value); }
    std::string ToString() const { return _android; }
    void Fields(engine::FieldList& f);

private:
    std::string _android;
};

/// Attribution tokens by event name or product id.
using TokenTable = engine::OrderedMap<std::string, PlatformData>;

/// The attribution tokens of the remote configuration.
class TokenCollection {
public:
    static constexpr char GlobalPurchase[] = "global_purchase";

    static const std::optional<TokenTable>& AttributionEventTokens() { return _tokens; }
    static void SetAttributionTokens(std::optional<TokenTable> tokens) { _tokens = std::move(tokens); }
    /// Keeps an existing entry, and does nothing while there is no table.
    static void AddAttributionToken(const std::string& productId, const std::string& token);
    /// Empty when there is none.
    static std::string GetAttributionToken(const std::string& productId);

private:
    inline static std::optional<TokenTable> _tokens;
};

}  // namespace OrbiskSDK
