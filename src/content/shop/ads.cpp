/*
 * Puts the ads manager on the given object and adds its parts beside it: the no-ads product, flag
 * invokers, a timer and the listeners for interstitials. The manager gets references to them all,
 * so they share its object's lifetime.
 */
#include "content/shop/ads.h"

#include "content/flags.h"
#include "content/shop/products.h"
#include "foundation/events/id_invoke_listener.h"
#include "foundation/states/remote_game_state_listener.h"
#include "foundation/timers/timer_element.h"
#include "shop/ads/ads_manager.h"
#include "shop/products/iap_product_item.h"

namespace content {

void BuildAds(engine::SceneObject& root) {
    auto& ads = root.AddComponent<game::AdsManager>();
    ads.noAdsProduct = products::Get(products::kNoAds);
    ads.interstitialInvoker = flags::AddInvoker(root, "interstitials_watched");
    ads.rewardInvoker = flags::AddInvoker(root, "rewarded_ads_watched");

    ads.interstitialTimer = root.AddComponent<game::TimerElement>();
    // The timer starts switched off, so adding it here does not begin a countdown.
    ads.interstitialTimer->SetEnabled(false);
    // Either flag is enough to break this condition, an open panel just as much as the camera.
    ads.interstitialActivityListenerBase =
        flags::AddListener(root, {flags::Absent("any_panel_open"), flags::Absent("camera_show")});
    // Evaluated while it has no conditions, so that it holds unless the remote configuration gives it some.
    ads.interstitialActivityListener = root.AddComponent<game::RemoteGameStateListener>();
    ads.interstitialActivityListener->ForceLoadActivity();

    ads.interstitialActionListener = root.AddComponent<game::IdInvokeListener>();
    ads.interstitialActionListener->idList = {"on_single_scene_load_started"};
}

}  // namespace content
