#pragma once

#include <algorithm>
#include <vector>

#include "engine/world/template.h"

namespace game {

/// Keeps the rows made from a template, and parks removed ones for reuse. T is a component on the template's root.
template <class T>
class ItemRecycler {
public:
    using List = std::vector<engine::Ref<T>>;

    // Authored.
    engine::Ref<engine::Template> defaultTemplate;

    List& Items() { return _items; }
    const List& Items() const { return _items; }

    /// A parked item comes back as it was, whatever the template and parent.
    T& AddItem(engine::Template& itemTemplate, engine::Transform* parent) {
        _items.push_back(_unusedItems.empty() ? itemTemplate.Instantiate(parent).GetComponent<T>() : Unpark());
        return *_items.back();
    }
    T& AddItem(engine::Transform* parent) { return AddItem(*defaultTemplate, parent); }

    void RemoveItem(engine::Ref<T> item) {
        if (std::erase(_items, item) > 0) Park(item);
    }

    void ClearItems() {
        for (const auto& item : std::exchange(_items, {})) Park(item);
    }

    void ClearItemsExcept(engine::Ref<T> exceptItem) { ClearItemsExcept(List{exceptItem}); }
    void ClearItemsExcept(const List& exceptItems) {
        for (const auto& item : List(_items.rbegin(), _items.rend())) {
            if (std::find(exceptItems.begin(), exceptItems.end(), item) == exceptItems.end()) RemoveItem(item);
        }
    }

    void ForeachItems(const std::function<void(T& item, int index)>& action) const {
        for (size_t i = 0; action && i < _items.size(); ++i) action(*_items[i], static_cast<int>(i));
    }

    /// comesBefore takes two `const T&`.
    template <class Comparison>
    void Sort(Comparison comesBefore) {
        std::sort(_items.begin(), _items.end(), [&](const auto& a, const auto& b) { return comesBefore(*a, *b); });
    }
    void Reverse() { std::reverse(_items.begin(), _items.end()); }

private:
    void Park(engine::Ref<T> item) {
        _unusedItems.push_back(item);
        item->GetObject().SetActive(false);
    }

    engine::Ref<T> Unpark() {
        const engine::Ref<T> item = _unusedItems.front();
        _unusedItems.erase(_unusedItems.begin());
        item->GetObject().SetActive(true);
        return item;
    }

    List _items;
    List _unusedItems;
};

}  // namespace game
