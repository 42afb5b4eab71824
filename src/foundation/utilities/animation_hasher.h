/*
 * Hashes the names of an enumeration, and further keys, once at construction, so that later
 * lookups only search a map. The enum overloads go by the value's name; GetAnimationId throws when
 * nothing is found, while TryGetAnimationId returns an empty optional. The constructor is
 * protected, so a derived class supplies the extra keys.
 */
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/animation_id.h"
#include "engine/data/enum_names.h"

namespace game {

/// The animator's hashes of an enumeration's names and of further keys.
template <class TEnumType>
class AnimationHasher {
public:
    /// Throws for an unknown key.
    int GetAnimationId(std::string_view key) const {
        const auto found = _hashes.find(key);
        if (found == _hashes.end()) throw std::out_of_range("there is no animation key \"" + std::string(key) + '"');
        return found->second;
    }

    int GetAnimationId(TEnumType enumValue) const { return GetAnimationId(engine::EnumName(enumValue)); }

    std::optional<int> TryGetAnimationId(TEnumType enumValue) const {
        const auto found = _hashes.find(engine::EnumName(enumValue));
        return found == _hashes.end() ? std::nullopt : std::optional(found->second);
    }

protected:
    explicit AnimationHasher(const std::vector<std::string>& keys = {}) {
        for (const engine::EnumEntry& entry : engine::EnumEntries<TEnumType>())
            _hashes.emplace(entry.name, engine::HashName(entry.name));
        // emplace keeps the first entry, so a key that repeats an enum name changes nothing.
        for (const std::string& key : keys) _hashes.emplace(key, engine::HashName(key));
    }

private:
    std::map<std::string, int, std::less<>> _hashes;
};

}  // namespace game
