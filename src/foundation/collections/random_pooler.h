#pragma once

#include <limits>
#include <random>
#include <vector>

#include "engine/core/log.h"
#include "engine/math/random.h"

namespace game {

/// Picks items at random by whole-number weights. An item can come up any number of times in a row.
template <class T>
class RandomPooler {
public:
    struct RandomPoolItem {
        int Ratio = 0;
        T Item{};
    };

    void AddItem(int ratio, T item) { _items.push_back({ratio, std::move(item)}); }
    bool HasItem() const { return !_items.empty(); }
    void Clear() { _items.clear(); }

    /// An empty T when there is no candidate, or none with any weight.
    T GetRandomItem() {
        if (!HasItem()) engine::Log::Error("No item found on random pool!");

        int total = 0;
        for (const RandomPoolItem& candidate : _items) total += candidate.Ratio;
        int roll = total > 0 ? std::uniform_int_distribution(0, total - 1)(_random) : 0;
        for (const RandomPoolItem& candidate : _items) {
            roll -= candidate.Ratio;
            if (roll < 0) return candidate.Item;
        }
        return T{};
    }

    void LogPoolItems() const {
        std::string text = "Current Pool Items:";
        for (size_t i = 0; i < _items.size(); ++i) {
            text += fmt::format("\nItem: {}, Ratio: {}", Describe(i), _items[i].Ratio);
        }
        engine::Log::Info("{}", text);
    }

private:
    std::string Describe(size_t index) const {
        if constexpr (fmt::is_formattable<T>::value) return fmt::format("{}", _items[index].Item);
        return fmt::format("Item[{}]", index);
    }

    std::vector<RandomPoolItem> _items;
    /// Seeded from the shared generator, so that a seeded run repeats.
    std::minstd_rand _random{static_cast<unsigned>(engine::Random::Range(1, std::numeric_limits<int>::max()))};
};

}  // namespace game
