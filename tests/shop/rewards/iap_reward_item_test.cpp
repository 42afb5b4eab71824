/*
 * Checks the starter bundle's gift from its offer to its removal, built by the same content
 * function that the game uses. Gift() sets up the manager, the popup and a reward point, marks the
 * level as loaded and only then calls the manager's Init(). A purchase is made through the store's
 * sheet and judged by three things: the product's state, the diamond balance and the store's saved
 * ledger.
 */
#include "shop/rewards/iap/iap_reward_item.h"
#include "content/screens/hud.h"
#include "content/shop/reward_items.h"
#include "foundation/scenes/scene_loader.h"
#include "idle/economy/idle_inventory.h"
#include "platform/store/local_store.h"
#include "presentation/ui/toggleable_panel.h"
#include "shop/products/iap_product_item.h"
#include "shop/rewards/reward_item_action_saver.h"
#include "shop/rewards/reward_manager.h"
#include "shop/rewards/reward_point.h"
#include "shop/rewards/reward_refs.h"
#include "support/shop_test.h"

namespace game {
namespace {

namespace products = content::products;

/// The shipped starter-bundle gift, in the infirmary's place, with one free reward point.
class ShopProductRewardTest : public support::ShopTest {
protected:
    // The flags and the saver are in place before Gift() builds anything, so the item meets them
    // at its first start.
    ShopProductRewardTest() {
        HoldFlag("dig_tutorial_done");
        HoldFlag("level_infirmary");
        Spawn<RewardItemActionSaver>();
    }
    // The mark is static and would otherwise carry over into the next test.
    ~ShopProductRewardTest() override { SceneLoader::SetIsLevelLoaded(false); }

    IAPRewardItem& Gift() {
        RewardManager* manager = nullptr;
        Build("Rewards", [&](engine::SceneObject& root) {
            manager = &root.AddComponent<RewardManager>();
            const content::kit::Node popups = content::kit::ScreenCanvas(root.AddChild("Popups"));
            // One canvas fills all four of the HUD's places, as no test here tells them apart.
            const content::Hud hud{popups, popups, popups, popups};
            content::AddBundleGift(root, *manager, hud);
        });
        auto& controller = Spawn<RewardPointController>();
        controller.rewardSlots.push_back(Spawn<RewardPoint>());
        Step(2);
        SceneLoader::SetIsLevelLoaded(true);
        manager->Init();
        Step();
        return *engine::FindComponent<IAPRewardItem>();
    }

    static int Diamonds() { return IdleInventory::GetCurrencyAmountBy(content::currencies::Get("diamond")); }

    // Counts ledger entries and not ownership, so a product charged twice gives 2. The ledger
    // holds store ids, hence the conversion before comparing.
    static int Paid(std::string_view productId) {
        int paid = 0;
        for (const auto& entry : platform::LocalStore::SavedLedger()) {
            if (entry.purchase.productId == ProductIdHelper::GetProductId(productId)) ++paid;
        }
        return paid;
    }
};

TEST_F(ShopProductRewardTest, TheCardIsBoughtOnceAndTheItemThenRemovesItself) {
    IAPRewardItem& gift = Gift();
    ASSERT_TRUE(gift.IsAvailable());
    ASSERT_TRUE(gift.product);
    ASSERT_TRUE(RunUntil([&] { return gift.IsShowing(); }, 60));
    // The item destroys itself after the purchase. From then on only this Ref may be asked, which
    // turns false; the plain reference would dangle.
    const engine::Ref<IAPRewardItem> item = gift;
    const int diamonds = Diamonds();

    gift.baseRefs->uiRefs->panel->SetActivity(true, true);
    TapBuy(*gift.product);
    AnswerSheet();
    RunFor(3);
    EXPECT_TRUE(products::Get(products::kStarterBundle).IsPurchased());
    EXPECT_EQ(Diamonds(), diamonds + 20);
    EXPECT_EQ(Paid(products::kStarterBundle), 1);

    // Withdrawn for good once its popup has gone.
    RunFor(2);
    EXPECT_FALSE(item);
    // Two more minutes, twice the wait allowed for the first showing, give a second grant or
    // charge time to turn up.
    RunFor(120);
    EXPECT_EQ(Diamonds(), diamonds + 20);
    EXPECT_EQ(Paid(products::kStarterBundle), 1);
}

// A player who owns the bundle already is never offered it: the card goes at once, and the item with it.
TEST_F(ShopProductRewardTest, AnOwnedProductIsNeverOffered) {
    // Earned before the gift is built, so the item finds the product owned from its very start.
    products::Get(products::kStarterBundle).Earn();
    IAPRewardItem& gift = Gift();
    Step(2);
    EXPECT_TRUE(gift.IsClosing());
    EXPECT_FALSE(gift.CanShow());
    RunFor(120);
    EXPECT_FALSE(gift.IsShowing());
}

}  // namespace
}  // namespace game
