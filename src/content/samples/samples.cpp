/*
 * Builds the example scene and the sample splash, and registers them together with the game server
 * scene. The example is a grid of buttons: AddRow makes each one with its Row component, and
 * AddRows stores it in the field of the example that stands for that action. A loading cover lies
 * over the grid. RegisterScenes hands over the build functions by name, and their order there
 * matters.
 */
#include "content/samples/samples.h"

#include "content/art/ui_kit.h"
#include "content/screens/sorting.h"
#include "engine/world/scene.h"
#include "services_sdk/samples/game_server/game_server_example.h"
#include "services_sdk/samples/orbisk_example.h"
#include "services_sdk/samples/splash.h"

namespace content::samples {
namespace {

using namespace palette;
using namespace OrbiskSDK::Samples::Scripts;
using kit::Node;
namespace align = engine::align;

constexpr engine::Vector2 kRowSize{246, 60};

// A click goes to the row itself, and the example knows the row only by the field it is stored in.
// The label's component sits on the caption's object, not on the button's.
Row& AddRow(Node parent, std::string name, std::string caption, engine::Color color) {
    const auto button =
        kit::TextButton(parent, std::move(name), std::move(caption), color).Size(kRowSize.x, kRowSize.y);
    button.label->style.size = kit::kBody;
    auto& row = button.Add<Row>();
    row.button = button;
    row.rowLabel = button.label.Add<RowLabel>();
    button->onClick.AddAuthored(&row, &Row::Click);
    return row;
}

/// The rows that hide an ad come early, where no MRec covers them.
void AddRows(Node grid, OrbiskExample& example) {
    // Made before its row so that it takes the grid's first cell, with the button that reads it
    // next to it.
    const auto input = kit::TextField(grid, "BridgeInput", "Text to echo");
    example.testBridge = AddRow(grid, "TestBridge", "Test bridge", kBlue);
    example.testBridge->inputField = input;
    example.consentStatus = AddRow(grid, "ConsentStatus", "Consent status", kBlue);
    example.idfa = AddRow(grid, "Idfa", "Advertising id", kBlue);

    // With two columns, showing and hiding the same ad share a line. The input and the three rows
    // above fill four cells; an odd number of additions there would split the pairs.
    example.bannerAd = AddRow(grid, "ShowBanner", "Show banner", kOrange);
    example.bannerHideAd = AddRow(grid, "HideBanner", "Hide banner", kOrange);
    example.mRecAd = AddRow(grid, "ShowMRec", "Show MRec", kOrange);
    example.mRecHideAd = AddRow(grid, "HideMRec", "Hide MRec", kOrange);
    example.loadInterAd = AddRow(grid, "LoadInterstitial", "Load interstitial", kOrange);
    example.interAd = AddRow(grid, "ShowInterstitial", "Show interstitial", kOrange);
    example.loadRwAd = AddRow(grid, "LoadRewarded", "Load rewarded", kOrange);
    example.rwAd = AddRow(grid, "ShowRewarded", "Show rewarded", kOrange);
    // The same button as in the row above, so the row must exist first.
    example.rewardButton = example.rwAd->button;

    example.alert = AddRow(grid, "ShowAlert", "Alert", kPurple);
    example.forceUpdate = AddRow(grid, "ShowForceUpdate", "Force update", kPurple);
    example.privacyPopup = AddRow(grid, "ShowTerms", "Terms of service", kPurple);
    example.cmp = AddRow(grid, "ShowConsentForm", "Consent form", kPurple);
    example.appRating = AddRow(grid, "ShowRating", "App rating", kPurple);
    example.offlineView = AddRow(grid, "ShowOffline", "Offline view", kPurple);

    example.mediationDebugger = AddRow(grid, "ShowDebugger", "Ad debugger", kTeal);
    example.gameServerScene = AddRow(grid, "OpenGameServer", "Game server", kTeal);
}

void BuildExampleScene(engine::Scene& scene) {
    const auto canvas = kit::ScreenCanvas(scene.Add("Example"), sorting::kLevel);
    auto& example = canvas.Add<OrbiskExample>();
    kit::Dimmer(canvas, "Ground").Tint(kNightSky);
    kit::Text(canvas, "Title", "Orbisk SDK example", kit::kTitle).At(align::kTop, {0, -kit::kWide});
    AddRows(kit::Grid(canvas, "Rows", 2, kRowSize, kit::kGap).At(align::kTop, {0, -96}), example);

    // Added last and not hidden, so it covers the grid from the start, until the example puts it
    // away.
    const auto loading = kit::Dimmer(canvas, "Loading").Tint(kNightSky);
    example.loadingContent = loading;
    // Only the bar's fill is handed over, as that is the part that shows progress.
    example.loadingImage = kit::Bar(loading, "Bar", kBlue, {440, 36}).fill;
    example.loadingText = kit::Text(loading, "Status", "", kit::kBody).Width(500).At(align::kCenter, {0, -56});
}

void BuildSplashScene(engine::Scene& scene) { scene.Add("SampleSplash").AddComponent<Splash>(); }

}  // namespace

void RegisterScenes() {
    // It must stay first: with one scene registered before this call, it gets the index 1, to
    // which the splash goes on.
    engine::Scenes::Register(kExampleScene, BuildExampleScene);
    engine::Scenes::Register(kSplashScene, BuildSplashScene);
    engine::Scenes::Register(GameServer::GameServerExample::kSceneName, BuildGameServerScene);
}

}  // namespace content::samples
