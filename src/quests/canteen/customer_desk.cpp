/*
 * Opens a desk's seats once the desk is unlocked: at start if it already is, otherwise through
 * onUnlocked while the desk is enabled. Both paths may run, since SetOpen ignores a seat that is
 * already open.
 */
#include "quests/canteen/customer_desk.h"

#include "quests/canteen/customer_seat.h"

namespace game {

void CustomerDesk::OnStart() {
    Building::OnStart();
    if (isUnlocked) OpenSeats();
}

void CustomerDesk::OnEnable() {
    Building::OnEnable();
    onUnlocked.Add(this, &CustomerDesk::OpenSeats);
}

void CustomerDesk::OnDisable() {
    Building::OnDisable();
    onUnlocked.Remove(this, &CustomerDesk::OpenSeats);
}

void CustomerDesk::SetAutoClean(bool state) {
    for (const engine::Ref<CustomerSeat>& seat : seats) {
        if (seat) seat->SetAutoClean(state);
    }
}

void CustomerDesk::OpenSeats() {
    for (const engine::Ref<CustomerSeat>& seat : seats) {
        if (seat) seat->SetOpen();
    }
}

}  // namespace game
