#include "quests/infirmary/infirmary_quest.h"
#include "content/scenes/day_cycle.h"
#include "foundation/remote/remote_manager.h"
#include "presentation/camera/main_camera_controller.h"
#include "quests/infirmary/infirmary_bed.h"
#include "support/quest_test.h"

namespace game {
namespace {

const QuestReferences kHeal{.id = "infirmary", .expReward = 8, .count = 3};
const QuestReferences kSteal{.id = "steal", .expReward = 9, .count = 3};

void FurnishPrison(content::Level& level) {
    content::AddDayCycle(level);
    level.references.mainCameraController = level.scene.Add("Eye").AddComponent<MainCameraController>();
    level.references.mainCameraController->GetObject().SetActive(false);
}

/// An infirmary with its quest and one bed, which is never used: the tests complete it by hand.
void FurnishInfirmary(content::Level& level) {
    FurnishPrison(level);
    auto& quest = level.scene.Add("Quest").AddComponent<InfirmaryQuest>();
    quest.type = QuestType::Infirmary;
    // A stand-in: the room's own flag comes with its scene.
    quest.gameStateInvoker = content::flags::AddInvoker(quest.GetObject(), "wash_quest");
    level.references.questItems.emplace_back(quest);
}

class InfirmaryQuestTest : public support::QuestTest {
protected:
    InfirmaryQuestTest() {
        BootFor(FurnishPrison);
        content::RegisterLevel(SceneType::Infirmary, FurnishInfirmary);
        auto& kind = engine::Assets::Define<QuestTypeDataAsset>("infirmary", [](QuestTypeDataAsset& asset) {
            asset.questType = QuestType::Infirmary;
            asset.id = asset.remoteId = "infirmary";
            asset.description = "Patients to heal";
        });
        Controller().dig1->questTypes.emplace_back(kind);
    }

    /// A bed completes a patient, as a doctor, a potion or a VIP's arrival makes it do.
    static void Complete(int patients) {
        auto& bed = engine::SceneObject::Create("Bed", false).AddComponent<InfirmaryBed>();
        for (int i = 0; i < patients; ++i) InfirmaryBed::OnComplete.Raise(bed);
    }
};

TEST_F(InfirmaryQuestTest, EveryCompletedPatientCountsWhileTheInfirmaryQuestIsCurrent) {
    StartDay({kHeal, kSteal}, SceneType::Infirmary);
    ASSERT_EQ(Current(), QuestType::Infirmary);
    Complete(2);
    EXPECT_EQ(QuestController::GetQuestWithType(QuestType::Infirmary)->second.count, 1);
    EXPECT_FLOAT_EQ(*Flag("wash_quest"), 2.0f / 3);
    Complete(1);
    EXPECT_EQ(QuestController::GetQuestWithType(QuestType::Infirmary)->second.count, 0);
    EXPECT_EQ(Persist().CurrentExperience(), kHeal.expReward);

    // Patients go on being healed, and paid for, with another quest current: the quests are left alone.
    ASSERT_EQ(Current(), QuestType::StealCurrency);
    Complete(2);
    EXPECT_EQ(Persist().CurrentExperience(), kHeal.expReward);
    EXPECT_EQ(QuestController::GetQuestWithType(QuestType::StealCurrency)->second.count, kSteal.count);
}

TEST_F(InfirmaryQuestTest, TheShippedStartScenesValidateTheInfirmaryTuning) {
    // Without a check at start a remote record missing its request range would leave every number 0, and no patient
    // would ever be served.
    const InfirmaryLevelData& data = RemoteManager::Config().infirmaryLevelData;
    EXPECT_GT(data.requestMin, 0);
    EXPECT_GE(data.requestMax, data.requestMin);
    EXPECT_GT(data.customerMoney, 0);
    EXPECT_GT(data.bedDirtyAmount, 0);
    EXPECT_GT(data.customerHealDuration, 0);
    EXPECT_GT(data.customerPukeDurationMax, 0);
}

}  // namespace
}  // namespace game
