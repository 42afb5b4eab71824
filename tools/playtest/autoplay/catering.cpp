#include "catering.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "fetching.h"
#include "firstplay/onboarding/onboarding.h"
#include "firstplay/onboarding/onboarding_arrows.h"
#include "idle/buildings/building.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/resource_item.h"
#include "idle/requests/customer_request.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"
#include "presentation/levels/map_change_point.h"
#include "prison/money/currency_spawner.h"
#include "prison/player/player_brain.h"
#include "quests/canteen/customer_brain_food.h"
#include "quests/canteen/customer_request_manager.h"
#include "quests/canteen/customer_seat.h"
#include "quests/canteen/food_producer.h"
#include "quests/canteen/food_station.h"
#include "quests/cleaning/cleaner_state_controller.h"
#include "quests/cleaning/dirty_table_area.h"
#include "quests/core/quest_type.h"
#include "sight.h"
#include "world_snapshot.h"

namespace playtest {
namespace {

using engine::Ref;
using engine::Vector3;
using fetching::IsFull;
using game::Currency;
using game::DirtyTableArea;
using game::IdleStack;
using game::Storage;
using game::TableDirtState;
using Foods = std::vector<Ref<Currency>>;

/// A target of the arrows this near to a place points at it.
constexpr float kPointedAt = 1.5f;
/// Nearer than this, the player is at work there, and standing still is no sign of being stuck.
constexpr float kAtWork = 1.2f;

/// One food that a counter takes; a counter that takes several stands here once for each.
struct Counter {
    Ref<Storage> storage;
    Ref<Currency> food;
};

/// What matters in the canteen at one look.
struct Canteen {
    /// In the order of the line.
    std::vector<Counter> counters;
    std::vector<Ref<game::FoodProducer>> stations;
    std::vector<Ref<game::CustomerSeat>> seats;
    std::vector<Ref<game::CustomerBrainFood>> diners;
    /// The plate cleaners first, then the bins.
    std::vector<Ref<game::InputStorage>> bins;
};

template <class T>
bool Holds(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

/// A station or desk that is for sale stands there only as its price.
bool IsBought(const engine::Component& component) {
    const Ref<game::Building> building = component.GetComponentInParent<game::Building>();
    return !building || building->isUnlocked;
}

Canteen Look() {
    Canteen canteen;
    for (const auto& checkout : FindAll<game::CustomerCheckout>()) {
        for (const auto& pair : checkout->pairs) {
            const Ref<Currency> food = pair.customerRequestData.currency;
            const Ref<Storage> storage = pair.storagePair.storage;
            if (!storage || !food) continue;
            canteen.counters.push_back({storage, food});
            // A counter may take more than what is ordered there: the soup's takes a reward's gold meals too.
            for (const auto& other : storage->currencies) {
                if (other != food) canteen.counters.push_back({storage, other});
            }
        }
    }
    for (const auto& station : FindAll<game::FoodProducer>()) {
        if (station->outputStorage && !station->outputStorage->currencies.empty() && IsBought(*station))
            canteen.stations.push_back(station);
    }
    for (const auto& seat : FindAll<game::CustomerSeat>()) {
        if (seat->IsOpen()) canteen.seats.push_back(seat);
    }
    canteen.diners = FindAll<game::CustomerBrainFood>();
    for (const auto& bin : FindAll<game::DirtyPlateStorage>()) canteen.bins.emplace_back(bin);
    for (const auto& bin : FindAll<game::TrashStorage>()) canteen.bins.emplace_back(bin);
    return canteen;
}

/// Where a trigger is, one stands in its middle.
Vector3 PlaceOf(const engine::Component& thing, const Ref<engine::Collider>& trigger) {
    return trigger ? trigger->WorldBounds().Center() : thing.GetTransform().Position();
}

Vector3 PlaceOf(const Storage& pile) { return PlaceOf(pile, pile.trigger); }

/// In the middle of the volume where the cleaner stands.
Vector3 CleaningPlace(const DirtyTableArea& table) {
    const Ref<game::CleanerStateController> volume = table.cleanerStateController;
    const Ref<engine::Collider> trigger = volume ? volume->GetComponent<engine::Collider>() : nullptr;
    if (trigger) return trigger->WorldBounds().Center();
    return (volume ? volume->GetTransform() : table.GetTransform()).Position();
}

Ref<Currency> FoodOf(const game::FoodProducer& station) { return station.outputStorage->currencies.front(); }

int Carried(const IdleStack& arms, const Ref<Currency>& food) {
    return static_cast<int>(
        std::ranges::count_if(arms.allResItems, [&](const auto& item) { return item->currency == food; }));
}

/// Items in flight count as there.
int RoomIn(const Storage& counter) {
    return std::max(counter.Capacity() - counter.itemCount - counter.InAirItemCount(), 0);
}

bool IsBare(const Storage& counter) { return counter.itemCount + counter.InAirItemCount() == 0; }

/// How much more of a food the counters take than the player carries.
int Demand(const Canteen& canteen, const IdleStack& arms, const Ref<Currency>& food) {
    int room = 0;
    for (const Counter& counter : canteen.counters) {
        if (counter.food == food) room += RoomIn(*counter.storage);
    }
    return room - Carried(arms, food);
}

bool IsBareEverywhere(const Canteen& canteen, const Ref<Currency>& food) {
    return std::ranges::all_of(
        canteen.counters, [&](const Counter& counter) { return counter.food != food || IsBare(*counter.storage); });
}

/// What the diners on the line want next: the oldest open orders first, then those who have yet to be served at all.
Foods NextWanted(const Canteen& canteen) {
    Foods wanted;
    const auto want = [&wanted](const Ref<Currency>& food) {
        if (food && !Holds(wanted, food)) wanted.push_back(food);
    };
    if (game::CustomerRequestManager::HasInstance()) {
        const game::CustomerRequestManager& orders = *game::CustomerRequestManager::Instance();
        for (int index = 0;; ++index) {
            const auto order = orders.GetRequestByIndex(index);
            if (!order) break;
            want(order->currency);
        }
    }
    for (const auto& diner : canteen.diners) {
        if (!diner->IsRequestCompleted() && !diner->requestList.pairs.empty())
            want(diner->requestList.pairs.front().currency);
    }
    return wanted;
}

/// The foods in the order in which they are wanted, then in the order of the line.
Foods Wanted(const Canteen& canteen) {
    Foods wanted = NextWanted(canteen);
    for (const Counter& counter : canteen.counters) {
        if (!Holds(wanted, counter.food)) wanted.push_back(counter.food);
    }
    return wanted;
}

/// Diners wait for a seat, or would.
bool IsShortOfSeats(const Canteen& canteen) {
    const bool isWaiting =
        std::ranges::any_of(canteen.diners, [](const auto& diner) { return diner->IsWaitingForSeat(); });
    return isWaiting || std::ranges::none_of(canteen.seats, [](const auto& seat) { return seat->IsAvailable(); });
}

/// What the money buys next: a station that can be paid for now before any desk, since a new food brings more
/// money from every diner; among the same kind, the cheapest.
std::optional<Vector3> AffordableBuilding() {
    const int money = game::IdleInventory::TotalMoney();
    std::optional<Vector3> best;
    std::pair<bool, int> bestRank;
    for (const auto& building : FindAll<game::Building>()) {
        if (!building->isAvailable || building->isUnlocked || !building->dropZone) continue;
        if (!building->dropZone->GetObject().ActiveInHierarchy()) continue;
        const int remaining = building->GetRemainingAmount();
        if (remaining > money) continue;
        const std::pair<bool, int> rank{!dynamic_cast<const game::FoodStation*>(building.Get()), remaining};
        if (best && rank >= bestRank) continue;
        best = PlaceOf(*building->dropZone, building->dropZone->trigger);
        bestRank = rank;
    }
    return best;
}

std::optional<Vector3> Exit() {
    for (const auto& exit : FindAll<game::MapChangePoint>()) {
        if (exit->sceneType != game::SceneType::Food) return exit->GetTransform().Position();
    }
    return std::nullopt;
}

/// Where the tutorial's arrows point.
std::optional<Vector3> Pointed() {
    if (!game::Onboarding::HasInstance()) return std::nullopt;
    const game::OnboardingItems& items = *game::Onboarding::Instance()->items;
    for (const game::OnboardingArrow* arrow : {static_cast<game::OnboardingArrow*>(items.showArrow.Get()),
                                               static_cast<game::OnboardingArrow*>(items.worldArrow.Get())}) {
        if (arrow && arrow->target && arrow->activityItem && arrow->activityItem->ActiveInHierarchy())
            return arrow->target->Position();
    }
    return std::nullopt;
}

struct Job {
    Vector3 place;
    Ref<DirtyTableArea> table = {};
};

bool IsEmpty(const IdleStack& stack) { return stack.CurrentStackState() == game::StackStates::Empty; }

/// Everything worth doing now, the most pressing first. The hands hold food or plates, never both.
class Jobs {
public:
    Jobs(const Sight& sight, const Canteen& canteen, bool& isUnloading)
        : _sight(sight),
          _canteen(canteen),
          _food(*sight.Player().stacker),
          _plates(*sight.Player().trashStacker),
          _isUnloading(isUnloading) {
        ClearPlates();
        ServeTheLine();
        const bool isShortOfSeats = IsShortOfSeats(canteen);
        FreeSeats(isShortOfSeats);
        if (isShortOfSeats) MakeRoomForPlates();
        StockCounters();
        FreeSeats(true);
        Spend();
        if (_list.empty()) Unburden();
    }

    const std::vector<Job>& List() const { return _list; }

private:
    void Add(const Storage& pile) { _list.push_back({PlaceOf(pile)}); }

    bool CanTakeFood() const { return IsEmpty(_plates) && !IsFull(_food); }
    bool CanTakePlates() const { return IsEmpty(_food) && !IsFull(_plates); }

    /// The seats with plates, nearest first.
    std::vector<Ref<game::CustomerSeat>> SeatsWithPlates() const {
        std::vector<Ref<game::CustomerSeat>> seats;
        for (const auto& seat : _canteen.seats) {
            if (seat->HasTrash()) seats.push_back(seat);
        }
        std::ranges::sort(seats, {}, [this](const auto& seat) {
            return engine::SqrDistance(seat->trashOutputStorage->GetTransform().Position(), _sight.Position());
        });
        return seats;
    }

    /// A load of plates goes on collecting while there is room, then to the cleaner.
    void ClearPlates() {
        if (IsEmpty(_plates)) return;
        if (CanTakePlates()) {
            for (const auto& seat : SeatsWithPlates()) Add(*seat->trashOutputStorage);
        }
        for (const auto& bin : _canteen.bins) {
            if (!bin->IsFull() && bin->HasCurrency(_plates.ownedCurrencies)) Add(*bin);
        }
    }

    void Deliver(const Ref<Currency>& food) {
        if (Carried(_food, food) == 0) return;
        for (const Counter& counter : _canteen.counters) {
            if (counter.food == food && RoomIn(*counter.storage) > 0) Add(*counter.storage);
        }
    }

    /// From a station that has some, or else, if it is needed at once, from one that is cooking it.
    void Fetch(const Ref<Currency>& food, bool isUrgent) {
        if (!CanTakeFood() || Demand(_canteen, _food, food) <= 0) return;
        for (const auto& station : _canteen.stations) {
            if (FoodOf(*station) == food && station->outputStorage->HasItem()) Add(*station->outputStorage);
        }
        if (!isUrgent) return;
        for (const auto& station : _canteen.stations) {
            if (FoodOf(*station) == food && station->IsProducing()) Add(*station->outputStorage);
        }
    }

    /// The food that diners stand waiting for at a bare counter.
    void ServeTheLine() {
        Foods urgent;
        for (const auto& food : NextWanted(_canteen)) {
            if (IsBareEverywhere(_canteen, food)) urgent.push_back(food);
        }
        for (const auto& food : urgent) Deliver(food);
        Unload(urgent);
        for (const auto& food : urgent) Fetch(food, true);
    }

    /// A station cooks it, and the counters want more of it than the hands hold.
    bool IsFetchable(const Ref<Currency>& food) const {
        if (Demand(_canteen, _food, food) <= 0) return false;
        return std::ranges::any_of(_canteen.stations, [&](const auto& station) {
            return FoodOf(*station) == food && (station->outputStorage->HasItem() || station->IsProducing());
        });
    }

    /// Hands full of food that no counter has room for keep the line waiting: into the bin with it, all of it,
    /// then off to fetch what the line wants.
    void Unload(const Foods& urgent) {
        const bool hasSurplus = std::ranges::any_of(
            _food.ownedCurrencies, [this](const auto& food) { return Demand(_canteen, _food, food) < 0; });
        const bool isWaiting = std::ranges::any_of(
            urgent, [this](const auto& food) { return Carried(_food, food) == 0 && IsFetchable(food); });
        if (!hasSurplus || !isWaiting || !IsEmpty(_plates)) {
            _isUnloading = false;
            return;
        }
        if (IsFull(_food)) _isUnloading = true;
        if (_isUnloading) ThrowAway(_food);
    }

    /// Tables wiped whose plates are gone free their seats at once; then plates, then the other tables.
    void FreeSeats(bool isDue) {
        if (!isDue) return;
        std::vector<Ref<DirtyTableArea>> dirty;
        for (const auto& seat : _canteen.seats) {
            const Ref<DirtyTableArea> table = seat->dirtyTableArea;
            if (table && table->State() != TableDirtState::Cleaned && !Holds(dirty, table)) dirty.push_back(table);
        }
        std::ranges::sort(dirty, {}, [this](const auto& table) {
            return engine::SqrDistance(CleaningPlace(*table), _sight.Position());
        });
        const auto hasPlates = [this](const Ref<DirtyTableArea>& table) {
            return std::ranges::any_of(
                _canteen.seats, [&](const auto& seat) { return seat->dirtyTableArea == table && seat->HasTrash(); });
        };
        for (const auto& table : dirty) {
            if (!hasPlates(table)) _list.push_back({CleaningPlace(*table), table});
        }
        if (CanTakePlates()) {
            for (const auto& seat : SeatsWithPlates()) Add(*seat->trashOutputStorage);
        }
        for (const auto& table : dirty) {
            if (hasPlates(table)) _list.push_back({CleaningPlace(*table), table});
        }
    }

    /// Plates wait while the hands hold food: what the counters take goes there, and the rest into the bin.
    void MakeRoomForPlates() {
        if (IsEmpty(_food) || SeatsWithPlates().empty()) return;
        for (const auto& food : _food.ownedCurrencies) Deliver(food);
        ThrowAway(_food);
    }

    void StockCounters() {
        const Foods wanted = Wanted(_canteen);
        for (const auto& food : wanted) Deliver(food);
        for (const auto& food : wanted) Fetch(food, false);
    }

    void Spend() {
        if (const auto building = AffordableBuilding()) _list.push_back({*building});
        if (const auto money = _sight.Nearest(&game::CurrencySpawner::WillHaveCurrency)) _list.push_back({*money});
    }

    void ThrowAway(const IdleStack& stack) {
        for (const auto& bin : _canteen.bins) {
            if (dynamic_cast<const game::TrashStorage*>(bin.Get()) && bin->HasCurrency(stack.ownedCurrencies))
                Add(*bin);
        }
    }

    /// Full hands that nobody wants a thing from empty into the bin.
    void Unburden() {
        for (const IdleStack* stack : {&_food, &_plates}) {
            if (IsFull(*stack)) ThrowAway(*stack);
        }
    }

    const Sight& _sight;
    const Canteen& _canteen;
    const IdleStack& _food;
    const IdleStack& _plates;
    bool& _isUnloading;
    std::vector<Job> _list;
};

/// With the work done: the money, what it buys, and the door.
std::optional<Vector3> WayOut(const Sight& sight) {
    if (const auto money = sight.Nearest(&game::CurrencySpawner::WillHaveCurrency)) return money;
    if (const auto building = AffordableBuilding()) return building;
    return Exit();
}

}  // namespace

std::optional<Move> Catering::Consider(const Sight& sight) {
    if (!sight.Has("level_food")) return std::nullopt;
    if (sight.Quest() != game::QuestType::Food) {
        const std::optional<Vector3> place = WayOut(sight);
        return place ? Go(*place, sight) : Move{};
    }

    // Stepping out of a table loses what was wiped.
    if (_table && _table->State() == TableDirtState::GettingCleaned) return Move{.place = CleaningPlace(*_table)};

    const Jobs jobs(sight, Look(), _isUnloading);
    const std::vector<Job>& list = jobs.List();
    if (list.empty()) {
        _table = {};
        return Move{};
    }
    const Job* job = &list.front();
    if (const std::optional<Vector3> pointed = Pointed()) {
        const auto near =
            std::ranges::min_element(list, {}, [&](const Job& each) { return engine::Distance(each.place, *pointed); });
        if (engine::Distance(near->place, *pointed) < kPointedAt) job = &*near;
    }
    _table = job->table;
    return Go(job->place, sight);
}

Move Catering::Go(Vector3 place, const Sight& sight) {
    const Vector3 way = place - sight.Position();
    if (engine::Length(Vector3(way.x, 0, way.z)) < kAtWork) return {.place = place};
    return _walker.To(place, sight);
}

}  // namespace playtest
