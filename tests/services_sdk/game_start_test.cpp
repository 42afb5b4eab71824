#include "content/game.h"
#include "engine/data/asset_file.h"
#include "foundation/scenes/splash_canvas.h"
#include "platform/analytics/remote_values.h"
#include "platform/device/system_dialog.h"
#include "sdk_test.h"

namespace sdk_test {
namespace {

TEST_F(SdkTest, WithoutABackendTheRealGameIsInPlayWithinFourSeconds) {
    platform::LocalRemoteValues::Instance().file = engine::AssetPath("remote_config.json");
    bool isInPlay = false;
    game::SplashCanvas::OnLoadingFinished.Add([&] { isInPlay = true; });
    content::InstallGame();
    GetWorld().Boot(content::kFirstScene);

    ASSERT_TRUE(RunUntil([&] { return isInPlay; }, 4));
    EXPECT_FALSE(engine::FindComponent<platform::SystemDialog>());
    EXPECT_EQ(Logged("All adapters initialized successfully."), 1);
    // A shipped value that does not fit its field would be logged like this, and cost the whole file.
    EXPECT_EQ(Logged("JsonError"), 0);
}

}  // namespace
}  // namespace sdk_test
