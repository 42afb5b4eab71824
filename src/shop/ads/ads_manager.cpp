#include "shop/ads/ads_manager.h"

#include "engine/core/dispatcher.h"
#include "foundation/managers/game_manager.h"
#include "services_sdk/adapters/adapter_interfaces.h"
#include "services_sdk/core/orbisk.h"

namespace game {

void AdsManager::ShowRewardedAd(std::function<void(bool)> onComplete) {
    const auto ads = OrbiskSDK::Orbisk::AdMediationAdapter();
    GameManager::Instance()->PauseGame();
    ads->ShowRewardedAd([onComplete](bool success) {
        engine::Dispatcher::Enqueue([onComplete, success] {
            GameManager::Instance()->ResumeGame();
            if (onComplete) onComplete(success);
        });
    });
}

}  // namespace game
