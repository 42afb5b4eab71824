#pragma once

#include "quests/gang_workers/food_worker_states.h"
#include "quests/gang_workers/worker_logic_handler.h"

namespace game {

class Currency;
class InputStorage;
class OutputStorage;

/// Keeps the canteen going: brings the food that the waiting diners ask for from the stations to the counters, and
/// clears the seats' trash to the dirty-plate storage when seats run short.
class FoodWorkerLogicHandler : public WorkerLogicHandler {
public:
    /// Fewer seats than this without trash send the worker to clear trash.
    static constexpr int CleanTableThreshold = 2;

    // Authored.
    /// What it stocks while nobody has ordered.
    engine::Ref<Currency> firstCurrency;
    /// The seats' trash.
    engine::Ref<Currency> trashCurrency;

    void Logic() override { ExecuteTasks(GetRelatedState()); }
    FoodWorkerStates GetRelatedState();
    void ExecuteTasks(FoodWorkerStates states);
    engine::Ref<InputStorage> GetTrashStorage() const;

    void OnSeatsFull() { _seatFullShowing = true; }
    void CustomerSeatMovementStarted() { _seatFullShowing = false; }

    bool TrashCollectStartedOnce() const { return _trashCollectStartedOnce; }

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<Storage> TakeFoodStorage() const;
    engine::Ref<Storage> DropFoodStorage() const;
    engine::Ref<OutputStorage> ClosestOutput(engine::Ref<Currency> currency) const;
    engine::Ref<InputStorage> ClosestCounter(engine::Ref<Currency> currency) const;
    bool CarriesTrash() const;
    bool SeatTrashLeft() const;
    bool SeatsRunShort() const;
    engine::Vector3 Position() const;

    bool _trashCollectStartedOnce = false;
    bool _seatFullShowing = false;
};

}  // namespace game
