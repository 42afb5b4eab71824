#pragma once

#include <vector>

#include "engine/world/component.h"

namespace game {

class CurrencySpawner;
class DirtyTableArea;
class InputStorage;
class OutputStorage;
class ResourceItem;

/// A place at a canteen desk. A diner's plate goes into its storages; when the diner gets up the bill is paid into
/// its money pile, and trash and a dirty table are left behind. It is usable again once it is free, its trash has been
/// carried away and its table is clean.
class CustomerSeat : public engine::Component {
public:
    static constexpr float kItemFlightDuration = 0.3f;

    /// A seat became usable.
    inline static engine::Event<CustomerSeat&> onSeatAvailable;

    // Authored.
    /// Where a diner's plate and anything else carried is put down, each taking its own currencies.
    std::vector<engine::Ref<InputStorage>> inputStorages;
    /// Holds the trash left after eating. Give it room for exactly one item.
    engine::Ref<OutputStorage> trashOutputStorage;
    engine::Ref<DirtyTableArea> dirtyTableArea;
    /// The seat's money pile.
    engine::Ref<CurrencySpawner> currencySpawner;
    engine::Ref<engine::Transform> sitPoint;

    engine::Ref<engine::Transform> SitPoint() const { return sitPoint; }
    bool IsOpen() const { return _isOpen; }
    bool IsOccupied() const { return _isOccupied; }

    /// Registers the seat and announces it. Only the first call does anything.
    void SetOpen();
    /// Free, without trash, and with a clean table.
    bool IsAvailable() const;
    bool HasTrash() const;
    /// Announces the seat if it is usable.
    void TryInvokeAvailable();
    /// Each item goes to the first storage that takes its currency; one that none takes stays where it is.
    void AddItemsToStorages(const std::vector<engine::Ref<ResourceItem>>& items);
    /// The diner gets up: the trash is left (or, with automatic cleaning, vanishes), the bill of `amount` is paid
    /// into the money pile, and the plate disappears.
    void OnMovementStarted(ResourceItem& item, int amount);
    /// Switched on, the table is cleaned and the trash emptied at once, and later diners leave neither.
    void SetAutoClean(bool state);
    bool AutoCleans() const { return _autoCleanEnabled; }
    void SetOccupied(bool state) { _isOccupied = state; }
    void CreateDirt();

    void OnTakeItem(ResourceItem&) { TryInvokeAvailable(); }
    void OnCleaned() { TryInvokeAvailable(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void Subscribe();
    void Unsubscribe();

    bool _isOccupied = false;
    bool _isOpen = false;
    bool _autoCleanEnabled = false;
};

}  // namespace game
