#pragma once

#include <vector>

#include "foundation/core/singleton.h"

namespace engine {
class Template;
}

namespace game {

class CustomerSeat;

/// The canteen's open seats: it finds the closest usable one for a diner, and tells the workers when all are blocked.
class CustomerDeskController : public KelvoStudio::Singleton<CustomerDeskController> {
public:
    CustomerDeskController() { dontDestroy = false; }

    /// A diner asked for a seat while none was usable.
    inline static engine::Event<> OnSeatsFull;

    // Authored.
    /// Where diners leave the canteen.
    engine::Ref<engine::Transform> endPoint;
    /// A ResourceItem.
    engine::Ref<engine::Template> trashItem;

    /// The usable seat whose sit point is nearest, the first of equals; empty, and OnSeatsFull raised, when every seat
    /// is blocked. Empty without a word when no seat has opened.
    engine::Ref<CustomerSeat> GetClosestSeat(const engine::Transform& t);
    void AddSeat(CustomerSeat& seat);
    /// Open seats without trash, whatever their tables.
    int CleanCount() const;
    engine::Vector3 EndPointPosition() const;
    const std::vector<engine::Ref<CustomerSeat>>& Seats() const { return _seats; }

private:
    std::vector<engine::Ref<CustomerSeat>> _seats;
};

}  // namespace game
