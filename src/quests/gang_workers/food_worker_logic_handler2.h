#pragma once

#include "foundation/collections/list_iterator.h"
#include "quests/gang_workers/worker_logic_handler.h"

namespace game {

class Currency;

/// A simpler canteen hand: each trip with empty arms fetches the next food of its list, back and forth, and brings it
/// to its counter.
class FoodWorkerLogicHandler2 : public WorkerLogicHandler {
public:
    // Authored.
    ListIterator<engine::Ref<Currency>> currencyIterator{ListIterationMode::PingPong};

    void Logic() override;
    /// Moves on to the next food, once for each delivery.
    void RearrangeTargetCurrency();

private:
    void OnStart() override { RearrangeTargetCurrency(); }

    bool _isCurrencyChanged = false;
};

}  // namespace game
