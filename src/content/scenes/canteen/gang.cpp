// The player's gang at work: where its members come in and wait. They carry the foods in the order of the line.

#include <array>

#include "content/characters/gang_workers.h"
#include "content/economy/currencies.h"
#include "content/scenes/canteen/canteen.h"
#include "content/scenes/canteen/canteen_plan.h"
#include "content/templates/gang.h"

namespace content {
namespace {

using namespace canteen_plan;
using namespace currencies;

/// In the kitchen's corner by the way out, where nobody needs to pass.
constexpr std::array<Vector3, 2> kIdle{{{-5.4f, 0, -5.0f}, {-4.5f, 0, -5.7f}}};

}  // namespace

void AddCanteenGang(CanteenLevel& canteen) {
    std::vector<GangSlotPlace> slots;
    for (const Vector3& idle : kIdle) slots.push_back({.spawn = kExit, .spawnYaw = 180, .idle = idle});
    AddGangWorkers(canteen, CanteenGangWorker({kSoup, kHotDog, kApple, kSandwich}, kDirtyPlate), slots);
}

}  // namespace content
