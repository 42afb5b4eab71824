#pragma once

#include <string>
#include <vector>

#include "firstplay/onboarding/onboarding.h"
#include "firstplay/onboarding/onboarding_arrows.h"
#include "idle/economy/resource_item.h"
#include "idle/storages/storage.h"
#include "platform/analytics/design_events.h"
#include "support/quest_test.h"

namespace support {

/// A quest day in which the test follows a tutorial: what its arrow leads to, whether a camera show runs and which
/// events it sent; and items carried by hand from storage to storage.
class TutorialTest : public QuestTest {
protected:
    /// The name of what the arrow at the player's feet leads to; empty while it is hidden.
    static std::string Arrow() {
        const game::OnboardingArrow& arrow = *game::Onboarding::Instance()->items->worldArrow;
        return arrow.activityItem->ActiveSelf() && arrow.target ? arrow.target->GetObject().Name() : "";
    }
    static bool IsShowing() { return game::Onboarding::Instance()->IsCameraShowing(); }
    /// The tutorials' steps as the design events name them, in the order sent.
    static std::vector<std::string> TutorialEvents() {
        std::vector<std::string> names;
        for (const auto& call : platform::DesignEvents::Local().calls.Of("SendDesignEvent")) {
            if (call[0].find(":tutorial:") != std::string::npos) names.push_back(call[0]);
        }
        return names;
    }

    /// Waits up to ten seconds for an item, and takes the last.
    game::ResourceItem& Take(game::Storage& from) {
        EXPECT_TRUE(RunUntil([&] { return from.HasItem(); }, 10));
        return *from.TakeLastItem();
    }
    void Drop(game::ResourceItem& item, game::Storage& to) {
        to.StartRoutine(to.AddItem(item, 0.05f, game::ProduceMethod::JumpOut));
        RunFor(0.2f);
    }
};

}  // namespace support
