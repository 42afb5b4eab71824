#pragma once

#include <string>

#include "foundation/core/singleton.h"

namespace platform {
struct ShareAnswer;
}

namespace game {

class GameStateInvoker;
class NativeShareUIHandler;
struct NativeShareData;

/// Share to earn: each share of the store link that the share sheet reports as sent pays the next reward of the
/// remote row, until the row is paid out. The count of paid shares lives in the player record.
class NativeShareManager : public KelvoStudio::Singleton<NativeShareManager> {
public:
    /// The share's subject line.
    static constexpr char InviteTitleText[] = "Send Invitation";

    /// The number of rewards in the row; 0 while no manager runs.
    inline static int RewardCount = 0;
    /// With the share count that a paid share made.
    inline static engine::Event<int> OnRewardClaim;

    // Authored.
    engine::Ref<NativeShareUIHandler> nativeShareUIHandler;
    /// Raised with the share count as its value.
    engine::Ref<GameStateInvoker> nativeShareInvoker;

    static const NativeShareData& Data();
    static int SharedCount();

    /// A share would pay something.
    static bool CanClaim() { return SharedCount() < RewardCount; }
    /// Pays the next reward and counts the share, if there is one left.
    void TryClaim();
    /// Opens the share sheet with the message.
    void OnInviteButtonClicked();
    /// The message to share, or empty without a store link.
    static std::string GetNativeShareText();

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnShareAnswered(const platform::ShareAnswer& answer);
    /// Makes the share count and the rewards paid agree again after a run that ended between their two files.
    void SettleLastClaim();
    void PublishCount();

    bool _isRunning = false;
};

}  // namespace game
