#pragma once

#include "activity.h"

namespace game {
class UpgradePanel;
}

namespace playtest {

/// Spends what there is on upgrades, between two jobs or two trips down the mine. Those that dig come first.
class Shopping : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;

private:
    engine::Ref<game::UpgradePanel> _panel;
};

}  // namespace playtest
