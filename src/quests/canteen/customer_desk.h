#pragma once

#include <vector>

#include "idle/buildings/building.h"

namespace game {

class CustomerSeat;

/// A canteen desk that the player unlocks by paying. Its seats open when it is unlocked.
class CustomerDesk : public Building {
public:
    // Authored.
    std::vector<engine::Ref<CustomerSeat>> seats;

    void SetAutoClean(bool state);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenSeats();
};

}  // namespace game
