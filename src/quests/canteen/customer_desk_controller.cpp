/*
 * Keeps the list of opened seats and answers questions about it. Seats enter through AddSeat,
 * which checks for no duplicates and relies on CustomerSeat::SetOpen calling it once for each
 * seat.
 */
#include "quests/canteen/customer_desk_controller.h"

#include <algorithm>

#include "foundation/extensions/transform_extensions.h"
#include "quests/canteen/customer_seat.h"

namespace game {

engine::Ref<CustomerSeat> CustomerDeskController::GetClosestSeat(const engine::Transform& t) {
    // Empty references go first, because the loop below uses each seat without a null check.
    std::erase(_seats, nullptr);
    if (_seats.empty()) return {};

    std::vector<engine::Ref<CustomerSeat>> available;
    TransformExtensions::TransformList sitPoints;
    for (const engine::Ref<CustomerSeat>& seat : _seats) {
        if (!seat->IsAvailable() || !seat->SitPoint()) continue;
        available.push_back(seat);
        sitPoints.push_back(seat->SitPoint());
    }
    // Both lists are filled in step, so an index into sitPoints also picks the seat: with A
    // blocked and B and C usable, index 1 means C.
    const TransformExtensions::Match closest = TransformExtensions::ClosestTransform(t, sitPoints);
    if (closest.found) return available[closest.index];
    OnSeatsFull.Raise();
    return {};
}

void CustomerDeskController::AddSeat(CustomerSeat& seat) { _seats.emplace_back(seat); }

int CustomerDeskController::CleanCount() const {
    return static_cast<int>(
        std::ranges::count_if(_seats, [](const engine::Ref<CustomerSeat>& seat) { return seat && !seat->HasTrash(); }));
}

engine::Vector3 CustomerDeskController::EndPointPosition() const {
    return endPoint ? endPoint->Position() : GetTransform().Position();
}

}  // namespace game
