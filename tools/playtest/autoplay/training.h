#pragma once

#include <optional>

#include "activity.h"

namespace game {
class DailyQuestItemContainer;
}

namespace playtest {

/// Takes the day's training whenever one is ready: opens the panel in the prison and starts it; in the yard walks onto
/// each unfinished station and holds the button while his stamina lasts, lets go while it refills, takes the first
/// reward that he can pay for in capsules, else one for an ad, and leaves. He skips the stations left once their work
/// earns nothing that he needs: when the capsules in hand pay for the reward, or when skipped stations have left too
/// few to pay for it.
class Training : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;

private:
    std::optional<Move> InYard(const Sight& sight);
    Move ToStation(const Sight& sight, const game::DailyQuestItemContainer& slot);

    /// When the finger went down on the station's button.
    std::optional<double> _holdStart;
    std::optional<double> _onZoneSince;
    double _offUntil = 0;
};

}  // namespace playtest
