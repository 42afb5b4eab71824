#pragma once

#include "engine/world/component.h"

namespace game {

/// The reward that is offered when the day's quests are done.
class QuestRewardController : public engine::Component {
public:
    inline static engine::Event<> OnPanelHide;
};

}  // namespace game
