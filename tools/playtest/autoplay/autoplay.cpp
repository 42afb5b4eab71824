#include "autoplay.h"

#include "banking.h"
#include "catering.h"
#include "coaching.h"
#include "day_work.h"
#include "digging.h"
#include "escaping.h"
#include "fighter_collection.h"
#include "fighting.h"
#include "gambling.h"
#include "hinting.h"
#include "laundering.h"
#include "nursing.h"
#include "quarrying.h"
#include "rewarding.h"
#include "screens.h"
#include "sharing.h"
#include "shopping.h"
#include "sight.h"
#include "skin_shopping.h"
#include "slapping.h"
#include "store_shopping.h"
#include "tool_shopping.h"
#include "training.h"

namespace playtest {
namespace {

constexpr double kLookInterval = 0.1;
constexpr double kSwipeSeconds = 0.4;
/// Nobody taps more than about five times a second.
constexpr double kPauseAfterTap = 0.15;

}  // namespace

Autoplay::Autoplay(Driver& driver, Hands& hands) : _driver(driver), _hands(hands) {
    // First: in the ring, where no player walks, it alone decides.
    _activities.push_back(std::make_unique<Slapping>());
    // In the yard likewise; in the prison it goes before the day's work, as a training is quickly done.
    _activities.push_back(std::make_unique<Training>());
    _activities.push_back(std::make_unique<Watching>());
    // The day's money is one tap away, and the panel stands over everything else.
    _activities.push_back(std::make_unique<Banking>());
    _activities.push_back(std::make_unique<Gambling>());
    // Before the offers are turned down, as its popup is one of them.
    _activities.push_back(std::make_unique<Rewarding>());
    _activities.push_back(std::make_unique<Fighting>());
    // The fighters in the yard wait only until nightfall, so they go before the day's work.
    _activities.push_back(std::make_unique<FighterCollection>());
    _activities.push_back(std::make_unique<ToolShopping>());
    _activities.push_back(std::make_unique<Shopping>());
    _activities.push_back(std::make_unique<SkinShopping>());
    // After the skins, so that no diamonds that a skin wants go to a trade.
    _activities.push_back(std::make_unique<StoreShopping>());
    _activities.push_back(std::make_unique<Sharing>(Sharing::Part::Finish));
    _activities.push_back(std::make_unique<Hinting>());
    _activities.push_back(std::make_unique<Answering>());
    _activities.push_back(std::make_unique<Digging>());
    _activities.push_back(std::make_unique<Mopping>());
    _activities.push_back(std::make_unique<Laundering>());
    _activities.push_back(std::make_unique<Catering>());
    _activities.push_back(std::make_unique<Nursing>());
    _activities.push_back(std::make_unique<Coaching>());
    _activities.push_back(std::make_unique<Quarrying>());
    // On the way back to the cell at night, before the errands take the player in.
    _activities.push_back(std::make_unique<Escaping>());
    // Only when no work waits: a share is quickly done, but never urgent.
    _activities.push_back(std::make_unique<Sharing>(Sharing::Part::Start));
    _activities.push_back(std::make_unique<Errands>());
}

bool Autoplay::Play(double seconds, const std::function<bool()>& goal) {
    const double end = _driver.Now() + seconds;
    bool reached = goal();
    while (!reached && _driver.Now() < end) {
        Perform(Decide());
        reached = goal();
    }
    _hands.LetGo();
    _hands.FingerUp();
    _driver.Step();
    return reached;
}

Move Autoplay::Decide() {
    const Sight sight;
    for (const auto& activity : _activities) {
        if (const std::optional<Move> move = activity->Consider(sight)) return *move;
    }
    return {};
}

void Autoplay::Perform(const Move& move) {
    Hold(move.hold);
    _driver.WaitUntil(kLookInterval - Driver::kFrame, [&] {
        UseThumb(move);
        return false;
    });
    _driver.Step();

    if (move.swipe) _hands.Drag(move.swipe->from, move.swipe->to, kSwipeSeconds);
    if (move.tap && _hands.Press(*move.tap)) _driver.Wait(kPauseAfterTap);
}

void Autoplay::UseThumb(const Move& move) {
    if (move.place) {
        _hands.SteerTo(*move.place);
    } else if (move.heading) {
        _hands.SteerAlong(*move.heading);
    } else if (move.stick) {
        _hands.Steer(*move.stick);
    } else {
        _hands.LetGo();
    }
}

void Autoplay::Hold(engine::Ref<engine::SceneObject> button) {
    const std::optional<engine::Vector2> point = button ? engine::ui::TouchPointOf(*button) : std::nullopt;
    point ? _hands.FingerDown(*point) : _hands.FingerUp();
}

}  // namespace playtest
