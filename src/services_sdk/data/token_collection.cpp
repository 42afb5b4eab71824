/*
 * Looks up and adds tokens in one table shared by the whole program, which is absent until
 * SetAttributionTokens supplies it.
 */
#include "services_sdk/data/token_collection.h"

#include "engine/data/json.h"

namespace OrbiskSDK {

void PlatformData::Fields(engine::FieldList& f) { f("android", _android); }

void TokenCollection::AddAttributionToken(const std::string& productId, const std::string& token) {
    // The empty first argument is the iOS value, which PlatformData drops.
    if (_tokens) _tokens->TryAdd(productId, PlatformData("", token));
}

std::string TokenCollection::GetAttributionToken(const std::string& productId) {
    const PlatformData* token = _tokens ? _tokens->Find(productId) : nullptr;
    return token ? token->Value() : std::string();
}

}  // namespace OrbiskSDK
