#pragma once

#include "content/flags.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/states/game_state_manager.h"
#include "platform/analytics/design_events.h"
#include "quests/core/quest_controller.h"
#include "quests/core/quest_data_asset.h"
#include "support/boot_test.h"

namespace support {

/// The shipped resident scene, for a player who is past the intro and the tutorial. Tests choose the day's quests.
class QuestTest : public BootTest {
protected:
    using Quests = std::vector<game::QuestReferences>;

    /// Boots into a bare prison, and from then on builds the prison with `furnish`.
    void BootFor(void (*furnish)(content::Level&)) {
        content::RegisterLevel(game::SceneType::Dig, [](content::Level&) {});
        Boot();
        content::RegisterLevel(game::SceneType::Dig, furnish);
        Persist().SetIsIntroCutSceneDone(true);
        Persist().SetIsDigOnBoardingDone(true);
        Persist().SetDayCount(4);
    }

    /// Loads a level by day. Unless quests are left over, these become the day's.
    void StartDay(Quests quests, game::SceneType level = game::SceneType::Dig) {
        Controller().dig1->dailyQuestsList = {{std::move(quests)}};
        Persist().SetIsNight(false);
        GoTo(level);
    }

    static game::PersistManager& Persist() { return *game::PersistManager::Instance(); }
    static game::QuestController& Controller() { return *game::QuestController::Instance(); }
    static game::QuestType Current() {
        return game::QuestController::GetAvailableQuest().value_or(game::QuestData()).questType;
    }

    /// Empty while the flag is not held.
    static std::optional<float> Flag(std::string_view id) {
        const auto& held = game::GameStateManager::Instance()->HeldStates();
        const auto found = held.find(content::flags::Get(id));
        return found != held.end() ? std::optional(found->second) : std::nullopt;
    }

    /// The quests' design events since the last call.
    static std::vector<std::string> TakeEvents() {
        std::vector<std::string> names;
        for (const auto& call : platform::DesignEvents::Local().calls.Of("SendDesignEvent")) {
            if (call[0].find("quest") != std::string::npos) names.push_back(call[0]);
        }
        platform::DesignEvents::Local().calls.Clear();
        return names;
    }
};

}  // namespace support
