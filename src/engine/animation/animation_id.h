#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The same number for the same name in every run and on every machine.
constexpr int HashName(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return static_cast<int>(hash);
}

/// A parameter, state or animated object, given by its name or by the HashName of it.
struct AnimationId {
    constexpr AnimationId(int nameHash) : hash(nameHash) {}
    constexpr AnimationId(std::string_view name) : hash(HashName(name)) {}
    constexpr AnimationId(const char* name) : hash(HashName(name)) {}
    AnimationId(const std::string& name) : hash(HashName(name)) {}

    bool operator==(const AnimationId&) const = default;

    int hash;
};

}  // namespace engine
