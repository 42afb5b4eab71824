/*
 * Checks the timing of reward offers: when they start, how long they stay, where they reappear,
 * and that the camera presents a type once across runs. Start builds a manager with two spots and
 * two offers, one that comes and goes and one that stays; tests then let time run and sample the
 * bag, raising the popup's events by hand.
 */
#include "engine/engine.h"
#include "firstplay/onboarding/onboarding.h"
#include "idle/offers/reward_offer_manager.h"
#include "idle/zones/reward_popup_zone.h"
#include "presentation/ui/popup.h"
#include "support/game_test.h"
#include "support/show_stage.h"

namespace game {
namespace {

class Offers : public support::GameTest {
protected:
    Offers() {
        support::LoadShowStage();
        // Never activated: only its events are used.
        engine::SceneObject& zoneObject = engine::SceneObject::Create("Zone", false);
        zone = zoneObject.AddComponent<RewardPopupZone>();
        zone->popup = zoneObject.AddComponent<Popup>();
    }

    /// The bag shows from 1 s to 3 s, from 6 s to 8 s, and so on. The cashier is for good.
    RewardOfferManager& Start() {
        return Spawn<RewardOfferManager>([this](RewardOfferManager& manager) {
            for (const float x : {-4.0f, 4.0f}) {
                manager.spawnPoints.push_back(manager.GetObject().AddChild("Point", {x, 0, 0}).GetTransform());
            }
            RewardOffer& offer = manager.Offer(RewardOfferType::MoneyBag);
            bag = offer.offerObject = manager.GetObject().AddChild("Bag", {0, 1, 0});
            offer.rewardPopupZone = zone;
            offer.hideDuration = 2;
            // The first delay is 1 s and the later ones 3 s, each followed by the 2 s of
            // hideDuration in view: 1 to 3, then 3 + 3 = 6 to 8.
            offer.SetDurations(1, 3);

            RewardOffer& cashier = manager.Offer(RewardOfferType::Cashier);
            cashier.isNoneConsumable = true;
            cashier.offerObject = manager.GetObject().AddChild("Cashier");
        });
    }

    engine::Ref<RewardPopupZone> zone;
    engine::Ref<engine::SceneObject> bag;
};

TEST_F(Offers, CycleBetweenSpotsAfterTheTutorialAndWaitForAnOpenPopup) {
    RewardOfferManager& manager = Start();
    RunFor(2);
    EXPECT_FALSE(bag->ActiveSelf());
    // The clock starts here and not at the spawn, so the samples that follow fall at 2, 4 and 7 s.
    manager.OnOnboardingDone();
    RunFor(2);
    EXPECT_TRUE(bag->ActiveSelf());
    const float firstX = bag->GetTransform().Position().x;
    RunFor(2);
    EXPECT_FALSE(bag->ActiveSelf());
    RunFor(3);
    // With two spots, the next appearance is at the other one, hence the mirrored x.
    EXPECT_THAT(bag->GetTransform().Position(), support::IsAt(-firstX, 1, 0));

    // At 7 s the bag would have one second left. With the popup open it is still there at 9 s, and
    // it leaves after the popup has closed.
    zone->popup->onDidShow.Raise();
    RunFor(2);
    EXPECT_TRUE(bag->ActiveSelf());
    zone->popup->onDidHide.Raise();
    RunFor(5);
    EXPECT_FALSE(bag->ActiveSelf());
}

TEST_F(Offers, TheCameraShowsEachTypeOnceEver) {
    Persist().SetIsOnboardingDone(true);
    // Not reset between the runs: the first run brings the count to 2, one per offer type, and the
    // second must add nothing.
    int shows = 0;
    Onboarding::OnShowCompleted.Add(zone.Get(), [&] { ++shows; });
    for (int run = 0; run < 2; ++run) {
        RewardOfferManager& manager = Start();
        RunFor(7);
        EXPECT_EQ(shows, 2);
        engine::Destroy(manager.GetObject());
        Step();
        // The next run knows only what reached the disk.
        GetDataFolder().Reopen();
    }
}

}  // namespace
}  // namespace game
