#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace game {
class ExperiencePanel;
}

namespace playtest {

/// What the player has met of the game in this run, each thing with the moment it was first met: the rooms he entered,
/// the mini-games he played, what he bought, wore and claimed. It hears the game's events and looks at its state
/// after every frame, and changes nothing.
class Encounters {
public:
    Encounters();
    ~Encounters();
    Encounters(const Encounters&) = delete;
    Encounters& operator=(const Encounters&) = delete;

    /// After each frame.
    void Look();

    /// As JSON: for each thing met, the seconds of play and the prison days at that moment. An empty object when
    /// no game runs.
    static std::string DescribeCurrent();
    /// Whether that description has this thing.
    static bool HasMet(std::string_view what);
    /// As JSON: how many upgrades, tools and levels of them were bought on each day, by the day's name ("3", or "B2"
    /// in the second prison).
    static std::string PurchasesByDay();

private:
    struct Moment {
        double time = 0;
        int day = 0;   ///< Of the first prison.
        int dayB = 0;  ///< Of the second.
    };

    /// The first value that the record showed of each thing watched.
    template <class Value>
    using Firsts = std::map<std::string, Value, std::less<>>;

    void Meet(std::string_view what);
    void CountPurchase();
    /// Remembers the first value that the record shows, and meets `what` when it changes from it.
    template <class Value>
    void MeetChange(Firsts<Value>& firsts, std::string_view what, const std::type_identity_t<Value>& value);

    inline static const Encounters* _current = nullptr;

    std::map<std::string, Moment, std::less<>> _met;
    Firsts<int64_t> _firstCounts;
    Firsts<std::string> _firstTexts;
    std::map<std::string, int> _purchases;
    int _frames = 0;
    engine::Ref<game::ExperiencePanel> _badge;  ///< The level badge, once found.
    std::vector<std::pair<engine::EventBase*, engine::ListenerId>> _listeners;
};

}  // namespace playtest
