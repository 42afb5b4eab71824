#include "screens.h"

#include "../inspect.h"
#include "engine/engine.h"
#include "platform/ads/placeholder_ad.h"
#include "sight.h"
#include "world_snapshot.h"

namespace playtest {
namespace {

constexpr double kReadingSeconds = 2;

/// In the order in which they are tried. A store's sheet that random taps brought up is turned down.
constexpr std::string_view kAnswers[] = {"BuyTime",       "GiveUp",    "SkipBoost",      "CancelButton", "CloseButton",
                                         "CloseSettings", "CloseGems", "CloseDeveloper", "RetryButton"};

bool IsRewardedAdShowing() {
    return std::ranges::any_of(FindAll<platform::PlaceholderAd>(),
                               [](const auto& ad) { return ad->Format() == platform::AdFormat::Rewarded; });
}

}  // namespace

std::optional<Move> Answering::Answer(const Sight& sight) {
    for (const std::string_view name : kAnswers) {
        if (const auto button = sight.Button(name)) return Move{.tap = button};
    }
    return std::nullopt;
}

std::optional<Move> Watching::Consider(const Sight& sight) {
    if (const auto skip = sight.Button("SkipButton")) return IsRewardedAdShowing() ? Move{} : Move{.tap = skip};
    if (sight.IsPlaying()) return std::nullopt;
    if (sight.Now() < _nextTap) return Move{};

    _nextTap = sight.Now() + kReadingSeconds;
    const auto story = FindObjects("StoryTap");
    if (!story.empty()) return Move{.tap = story.front()};
    // Whatever panel was left open is closed, as a player would: the level may wait for it.
    return Answering::Answer(sight).value_or(Move{});
}

std::optional<Move> Answering::Consider(const Sight& sight) { return Answer(sight); }

}  // namespace playtest
