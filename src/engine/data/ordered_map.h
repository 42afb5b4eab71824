#pragma once

#include <initializer_list>
#include <list>
#include <stdexcept>
#include <utility>

namespace engine {

/// A small map that keeps its entries in the order they were added. Look-ups are linear.
/// References to values stay valid until their own entry is erased.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

    /// Null when the key is absent.
    template <class K>
    Value* Find(const K& key) {
        for (value_type& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }

    template <class K>
    const Value* Find(const K& key) const {
        return const_cast<OrderedMap*>(this)->Find(key);
    }

    /// Adds the entry unless the key is present, and tells whether it did.
    bool TryAdd(Key key, Value value) {
        if (contains(key)) return false;
        _entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return _entries.emplace_back(key, Value()).second;
    }

    template <class K>
    Value& at(const K& key) {
        if (Value* value = Find(key)) return *value;
        throw std::out_of_range("The map has no such key.");
    }

    template <class K>
    const Value& at(const K& key) const {
        return const_cast<OrderedMap*>(this)->at(key);
    }

    template <class K>
    bool contains(const K& key) const {
        return Find(key) != nullptr;
    }

    template <class K>
    bool erase(const K& key) {
        return _entries.remove_if([&](const value_type& entry) { return entry.first == key; }) > 0;
    }

    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    size_t size() const { return _entries.size(); }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::list<value_type> _entries;
};

}  // namespace engine
