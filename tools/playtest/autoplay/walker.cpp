/*
 * Sends him to a place, and when he has got no further than 0.3 from where he last stood in 4
 * seconds, turns him aside for 0.6.
 */
#include "walker.h"

#include "sight.h"

namespace playtest {
namespace {

constexpr double kPatience = 4;
constexpr double kStepAside = 0.6;
constexpr float kLeastProgress = 0.3f;
constexpr float kTurnPerRetry = 100;

}  // namespace

Move Walker::To(engine::Vector3 place, const Sight& sight) {
    const double waited = sight.Now() - _since;
    if (waited > kPatience && waited < kPatience + kStepAside)
        return {.heading = engine::Euler(0, kTurnPerRetry * static_cast<float>(_retries), 0) * engine::kForward};

    // Counted only after the side step, which so keeps one heading throughout; the next turns by
    // another 100.
    if (waited > kPatience) ++_retries;
    if (waited > kPatience || engine::Distance(_stood, sight.Position()) > kLeastProgress) {
        _stood = sight.Position();
        _since = sight.Now();
    }
    return {.place = place};
}

}  // namespace playtest
