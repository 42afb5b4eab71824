#pragma once

#include <string>

#include "engine/world/component.h"

namespace game {

/// The developer list of reward buttons. Each button asks the reward of its id to show now, or to go.
class RewardItemPanel : public engine::Component {
public:
    inline static engine::Event<const std::string&> OnPanelButtonClick;
};

}  // namespace game
