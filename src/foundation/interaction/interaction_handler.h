#pragma once

#include <algorithm>
#include <vector>

#include "engine/physics/collider.h"

namespace game {

/// Collects the components of class T that are inside its trigger, and keeps an action on while there are any.
template <class T>
class InteractionHandler : public engine::Component {
public:
    /// Raised just before the state changes.
    engine::Event<> onCurrentStateChanged;

    /// In order of entry.
    std::vector<engine::Ref<T>> items;

    bool AnyItem() const {
        return std::ranges::any_of(items, [](engine::Ref<T> item) { return item != nullptr; });
    }

protected:
    /// Called at every decision, also when the state stays as it was.
    virtual void ChangeAction(bool state, bool animated) = 0;
    virtual void OnItemAdded(T& item) = 0;
    virtual void OnItemRemoved(T& item) = 0;
    virtual bool CanInteract(T& /*item*/) { return true; }
    virtual void OnInteractionDenied(T& /*item*/) {}
    virtual bool CanExecuteAction() { return AnyItem(); }

    virtual void ExecuteAction(bool state, bool animated) {
        if (state != _currentState) onCurrentStateChanged.Raise();
        _currentState = state;
        ChangeAction(state, animated);
    }

    bool CurrentState() const { return _currentState; }

    void UpdateAction() {
        // An item that is destroyed inside the trigger sends no exit.
        std::erase_if(items, [](engine::Ref<T> item) { return !item; });
        ExecuteAction(CanExecuteAction(), true);
    }

    void RemoveItem(T& item) {
        std::erase(items, engine::Ref<T>(item));
        OnItemRemoved(item);
    }

    void OnTriggerEnter(engine::Collider& other) override {
        const engine::Ref<T> item = Interactable(other);
        if (!item || std::find(items.begin(), items.end(), item) != items.end()) return;
        items.push_back(item);
        OnItemAdded(*item);
        UpdateAction();
    }

    void OnTriggerExit(engine::Collider& other) override {
        const engine::Ref<T> item = Interactable(other);
        if (!item) return;
        RemoveItem(*item);
        UpdateAction();
    }

private:
    engine::Ref<T> Interactable(const engine::Collider& collider) {
        const engine::Ref<T> item = collider.GetComponent<T>();
        if (!item || CanInteract(*item)) return item;
        OnInteractionDenied(*item);
        return {};
    }

    bool _currentState = false;
};

}  // namespace game
