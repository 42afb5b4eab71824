// The canteen's tutorial.

#include <memory>

#include "content/flags.h"
#include "content/scenes/canteen/canteen.h"
#include "content/templates/onboarding.h"
#include "engine/engine.h"
#include "firstplay/onboarding/onboarding.h"
#include "firstplay/tutorials/level_food_on_boarding_handler.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"
#include "presentation/levels/map_change_point.h"
#include "prison/money/currency_spawner.h"
#include "quests/canteen/customer_desk_controller.h"
#include "quests/canteen/customer_seat.h"
#include "quests/canteen/food_producer.h"
#include "quests/cleaning/dirty_table_area.h"

namespace content {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using game::CustomerSeat;

bool NeedsClearing(const CustomerSeat& seat) {
    return seat.HasTrash() || (seat.dirtyTableArea && seat.dirtyTableArea->State() != game::TableDirtState::Cleaned);
}

/// A mark behind a seat that wants clearing: it stays with one until its trash is gone and its table clean, then moves
/// on to the next. While none does, it waits at the first seat.
Transform& AddTableMark(SceneObject& parent, const std::vector<Ref<CustomerSeat>>& seats) {
    const auto placeOf = [](const CustomerSeat& seat) { return seat.trashOutputStorage->GetTransform().Position(); };
    Transform& mark = parent.AddChild("TableMark", placeOf(*seats.at(0))).GetTransform();
    const auto marked = std::make_shared<Ref<CustomerSeat>>(seats[0]);

    const auto retarget = [&mark, marked, seats, placeOf] {
        if (*marked && NeedsClearing(**marked)) return;
        for (const Ref<CustomerSeat>& seat : seats) {
            if (!seat->IsOpen() || !NeedsClearing(*seat)) continue;
            *marked = seat;
            mark.SetPosition(placeOf(*seat));
            return;
        }
    };
    for (const Ref<CustomerSeat>& seat : seats) {
        seat->trashOutputStorage->onItemAdded.AddAuthored(&mark, retarget);
        seat->trashOutputStorage->onItemRemoved.AddAuthored(&mark, retarget);
        seat->dirtyTableArea->onCleaned.AddAuthored(&mark, retarget);
    }
    // The show of the table starts as the seats run out, so the mark must be in place by then.
    game::CustomerDeskController::OnSeatsFull.AddAuthored(&mark, retarget);
    return mark;
}

/// The camera shows a place as it sees it with the player there, so that the room still fills the screen, and the
/// arrows point at the place itself.
game::IdleShowGroup FramedShowAndArrowsTo(CanteenLevel& canteen, std::string id, Ref<Transform> target) {
    AddCameraShow(*canteen.onboarding, id, AddCameraFocus(canteen, id + "_show", target, target->Position()));
    return ArrowsTo(std::move(id), target);
}

}  // namespace

void AddCanteenGuidance(CanteenLevel& canteen) {
    SceneObject& root = canteen.scene.Add("CanteenTutorial");
    auto& tutorial = root.AddComponent<game::LevelFoodOnBoardingHandler>();
    canteen.references.onboardingBaseHandler = tutorial;
    tutorial.invoker = flags::AddInvoker(root, "food_tutorial_done");
    tutorial.eventId = "canteen";
    tutorial.soupProducer = canteen.soupProducer;
    tutorial.soupStorage = canteen.soupCounter;
    tutorial.hotdogProducer = canteen.hotDogProducer;
    tutorial.hotdogStorage = canteen.hotDogCounter;
    tutorial.currencySpawner = canteen.payPile;
    tutorial.dirtyPlateStorage = canteen.plateStorages;
    tutorial.mopAreaPoint = canteen.exit->GetTransform();

    // Each camera show has its group's id, which is how the tutorial starts it.
    tutorial.boardingSoupProducerShowGroup =
        FramedShowAndArrowsTo(canteen, "soup_station", canteen.soupProducer->outputStorage->GetTransform());
    tutorial.boardingSoupStorageShowGroup = ArrowsTo("soup_counter", canteen.soupCounter->GetTransform());
    tutorial.boardingHotdogProducerShowGroup =
        ArrowsTo("hot_dog_station", canteen.hotDogProducer->outputStorage->GetTransform());
    tutorial.boardingHotdogStorageShowGroup = ArrowsTo("hot_dog_counter", canteen.hotDogCounter->GetTransform());
    tutorial.boardingMoneyShowGroup = FramedShowAndArrowsTo(canteen, "canteen_money", canteen.payPile->GetTransform());
    tutorial.boardingSeatShowGroup = FramedShowAndArrowsTo(canteen, "dirty_table", AddTableMark(root, canteen.seats));
    tutorial.boardingPlateCleanerShowGroup =
        FramedShowAndArrowsTo(canteen, "plate_cleaner", canteen.plateStorages.at(0)->GetTransform());
    tutorial.boardingPrisonShowGroup = FramedShowAndArrowsTo(canteen, "prison", canteen.exit->GetTransform());
}

}  // namespace content
