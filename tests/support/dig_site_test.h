#pragma once

#include "content/flags.h"
#include "content/scenes/prison/floor_plan.h"
#include "digging/blocks/block.h"
#include "digging/mining/mine_controller.h"
#include "firstplay/devtools/hack.h"
#include "foundation/levels/level_references.h"
#include "foundation/saving/persist_manager.h"
#include "platform/analytics/design_events.h"
#include "prison/player/player_brain.h"
#include "support/boot_test.h"

namespace support {

/// The first prison as it ships, for a player who is past its tutorial.
class DigSiteTest : public BootTest {
protected:
    void SetUp() override {
        BootToLevel();
        Record().SetIsIntroCutSceneDone(true);
        Record().SetIsDigOnBoardingDone(true);
        ASSERT_TRUE(RunUntil(game::SplashCanvas::IsLoadingFinished));
        Reload();
    }

    /// Starts the level anew, as after a change of the remote configuration.
    void Reload() {
        GoTo(game::SceneType::Dig);
        RunFor(0.5f);
    }

    static game::PersistManager& Record() { return *game::PersistManager::Instance(); }
    static game::PrisonRemoteConfig& Remote() { return game::RemoteManager::Config(); }
    static game::PlayerBrain& Player() { return *game::LevelReferences::Instance()->playerBrain; }
    static engine::SceneObject& Named(std::string_view name) { return *engine::SceneObject::Find(name); }
    static bool IsShown(std::string_view name) { return engine::SceneObject::Find(name) != nullptr; }

    template <class T>
    static T& The() {
        return *engine::FindComponents<T>().at(0);
    }

    static game::Block& BlockNo(int id) {
        for (const auto& block : engine::FindComponents<game::Block>()) {
            if (block->id == id) return *block;
        }
        throw std::out_of_range("No such block stands.");
    }

    static void Break(int id) { BlockNo(id).TakeDamage(1e6f, BlockNo(id).GetTransform().Position()); }

    static void SetFlag(std::string_view id, bool state) {
        content::flags::AddInvoker(engine::SceneObject::Create("Flag"), id).SetActiveState(state);
    }

    static bool Holds(std::string_view id) {
        auto& listener = content::flags::AddListener(engine::SceneObject::Create("Watch"), {content::flags::Held(id)});
        listener.ForceLoadActivity();
        return listener.IsStateActive();
    }

    /// The design events sent so far whose names hold this word.
    static std::vector<std::string> EventsWith(std::string_view word) {
        std::vector<std::string> names;
        for (const auto& call : platform::DesignEvents::Local().calls.Of("SendDesignEvent")) {
            if (call[0].find(word) != std::string::npos) names.push_back(call[0]);
        }
        return names;
    }

    /// Walks from the spawn point onto the first cell's mine.
    void EnterMine() {
        ASSERT_TRUE(HoldStick({1, 0}));
        EXPECT_TRUE(RunUntil([] { return Player().PlayerRoomState() == game::RoomPartType::Mine; }));
        ReleaseStick();
        RunFor(2.5f);
    }

    /// From the first cell's mine, digs down the shaft to the tunnel with power that never runs out, as the developers'
    /// tools give (so that no countdown busts him while he digs himself tired), clears the tunnel a few metres ahead
    /// and walks along it, away from the shaft.
    void WalkIntoTheTunnel() {
        using content::plan::kTunnelCeilingY, content::plan::kTunnelFloorY;
        EnterMine();
        game::Hack::OnInfinitePowerClicked.Raise();
        ASSERT_TRUE(RunUntil(
            [] {
                return (Player().mineController->OnClick(),
                        Player().GetTransform().Position().y < kTunnelFloorY + 0.3f);
            },
            60));
        for (const auto& block : engine::FindComponents<game::Block>()) {
            const engine::Vector3 at = block->GetTransform().Position();
            if (at.x < 0 && at.x > -5 && at.y > kTunnelFloorY && at.y < kTunnelCeilingY) Break(block->id);
        }
        ASSERT_TRUE(HoldStick({1, 0}));
        ASSERT_TRUE(RunUntil([] { return Player().GetTransform().Position().x < -3; }));
        ReleaseStick();
        RunFor(1);
    }
};

}  // namespace support
