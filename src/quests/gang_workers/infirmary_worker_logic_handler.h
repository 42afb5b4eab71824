#pragma once

#include <vector>

#include "quests/gang_workers/worker_logic_handler.h"

namespace game {

class Currency;

/// Finds a patient-side storage that still wants items, fetches that kind from a source and brings it, and throws
/// what nobody can use into a trash storage. Two workers claim different storages while they can.
class InfirmaryWorkerLogicHandler : public WorkerLogicHandler {
public:
    /// The stack collects and drops only this near to the point that the worker was sent to.
    static constexpr float ActivityDistance = 0.5f;

    void Logic() override;
    void CollectItem();
    void DropItem();
    void DropToTrash();
    /// The storages that this worker can target, inputs first.
    std::vector<engine::Ref<Storage>> GetCustomerStorage() const;
    /// Those that also accept the currency.
    std::vector<engine::Ref<Storage>> GetCustomerStorageForItem(engine::Ref<Currency> currency) const;
    /// Those that accept the currency, claimed by another worker or not.
    std::vector<engine::Ref<Storage>> GetCustomerStorageForItem3(engine::Ref<Currency> currency) const;
    /// The first candidate or the closest, by the level's setting.
    engine::Ref<Storage> GetStorage(const std::vector<engine::Ref<Storage>>& candidates) const;
    void MoveToTarget(engine::Vector3 position);
    engine::Vector3 WorkerPosition(const Storage& storage) const;

    /// An input that is no trash, has room and has any capacity at all.
    static bool CanTargetAnyway(const Storage& storage);
    /// The same, and no other worker has claimed it.
    bool CanTarget(const Storage& storage) const;

private:
    engine::Vector3 _pos = engine::kZero;
};

}  // namespace game
