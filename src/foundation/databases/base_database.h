#pragma once

#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/world/asset.h"

namespace game {

/// A sorted list without duplicates.
template <class T>
class BaseDatabase : public engine::Asset {
public:
    const std::vector<T>& Items() const { return _items; }

    void SetItems(std::vector<T> contentOfItems) {
        _items = std::move(contentOfItems);
        std::ranges::sort(_items);
    }

    /// Answers whether the item was new.
    bool Insert(const T& item) {
        if (Exists(item)) return false;

        _items.insert(std::ranges::upper_bound(_items, item), item);
        return true;
    }

    /// Refuses a value that is not a T.
    bool Insert(const std::any& value, std::optional<T>& item) {
        const T* typed = std::any_cast<T>(&value);
        item = typed ? std::optional(*typed) : std::nullopt;
        return item && Insert(*item);
    }

    /// The term is a T, or anything that compares with one.
    template <class Term>
    bool Exists(const Term& term) const {
        return std::find(_items.begin(), _items.end(), term) != _items.end();
    }

private:
    std::vector<T> _items;
};

class IdDatabase : public BaseDatabase<std::string> {};

/// For authoring tools: a field's value is chosen from the database of this name.
struct DatabaseAttribute {
    std::string binder;
};

/// For authoring tools: a field holds a tag.
struct TagAttribute {};

}  // namespace game
