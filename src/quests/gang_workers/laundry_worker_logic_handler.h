#pragma once

#include <string>
#include <vector>

#include "quests/gang_workers/worker_logic_handler.h"

namespace game {

class Currency;
class InputStorage;
class OutputStorage;
class QuestTypeDataAsset;

/// Carries dirty clothes from the drop piles to the washers, and washed or ironed clothes on to the ironing table and
/// the counters. It takes the ironing route only while the ironing quest is the current one. It never heads for
/// washed clothes: it picks them up at a washer whose output zone covers the input's worker point.
class LaundryWorkerLogicHandler : public WorkerLogicHandler {
public:
    /// The ironing machine's input.
    static constexpr char IronStorageId[] = "Ironer";
    /// The counter for ironed clothes.
    static constexpr char IronCustomerStorageId[] = "IronerCustomer";
    /// The counter for washed clothes.
    static constexpr char CustomerStorageId[] = "Customer";

    // Authored.
    engine::Ref<Currency> dirty;
    engine::Ref<Currency> clean;
    /// The first is the one that storages are matched by.
    std::vector<engine::Ref<Currency>> cleanIroned;
    engine::Ref<QuestTypeDataAsset> ironQuestData;
    bool forceQuest = false;

    void Logic() override;
    engine::Ref<OutputStorage> GetCollectStorage() const;
    engine::Ref<InputStorage> GetDropStorage() const;
    engine::Ref<InputStorage> GetCustomerClean(const std::string& id, engine::Ref<Currency> currency) const;
    engine::Ref<InputStorage> GetDirtyInputStorage() const;
    bool HasIronQuest() const;

private:
    engine::Vector3 Position() const;
    bool IsIroned(engine::Ref<Currency> currency) const;
};

}  // namespace game
