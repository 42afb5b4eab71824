/*
 * Declares the example screen, whose authored references play two parts: the rows are identities
 * that a click is compared with, and the others are the overlay and the reward button that
 * start-up drives.
 */
#pragma once

#include "services_sdk/data/enums.h"
#include "services_sdk/samples/row.h"

namespace engine {
class Image;
}

namespace OrbiskSDK {
class IAdMediationAdapter;
}

namespace OrbiskSDK::Samples::Scripts {

/// Shows how a game drives the SDK: a loading bar while it starts, and then a row for each operation.
class OrbiskExample : public engine::Component {
public:
    // Authored.
    engine::Ref<Row> testBridge, consentStatus, idfa, alert, forceUpdate, privacyPopup, cmp, gameServerScene;
    // Together with mediationDebugger, these are matched in RunAdRow, so they respond only while
    // there is a mediation adapter.
    engine::Ref<Row> bannerAd, loadInterAd, interAd, loadRwAd, rwAd, bannerHideAd, mRecAd, mRecHideAd;
    engine::Ref<Row> mediationDebugger, appRating, offlineView;
    // Start-up uses the three loading references without a test, so the scene has to assign them.
    engine::Ref<engine::SceneObject> loadingContent;
    engine::Ref<engine::Image> loadingImage;
    engine::Ref<engine::Label> loadingText;
    engine::Ref<engine::Button> rewardButton;

    void OnClickRow(Row& row);
    void PrintInfo();
    void CheckRemoteConfigs();
    void CallSDKExample();
    void Hide();
    void GetAvatars();
    bool IsLevelFinished() const;

private:
    void OnStart() override;
    void WatchRewardedAd();
    void OnLoadingProgress(Tag tag, float progress, float totalProgress);
    void OnSdkInitialized();
    engine::Routine HideLater();
    void RunAdRow(engine::Ref<Row> row, IAdMediationAdapter& ads) const;
};

}  // namespace OrbiskSDK::Samples::Scripts
