#include "shop/share/native_share_manager.h"

#include "engine/storage/save_store.h"
#include "foundation/remote/prison_remote_config.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/states/game_state_invoker.h"
#include "idle/economy/idle_inventory.h"
#include "platform/share/share_sheet.h"
#include "shop/share/native_share_data.h"
#include "shop/share/native_share_ui_handler.h"

namespace game {

const NativeShareData& NativeShareManager::Data() { return RemoteManager::Config().nativeShareData; }

int NativeShareManager::SharedCount() { return PersistManager::Instance()->SharedCount(); }

void NativeShareManager::OnStart() {
    if (!Data().Enabled()) return;
    _isRunning = true;
    RewardCount = static_cast<int>(Data().currencyPairs.size());
    if (nativeShareUIHandler) nativeShareUIHandler->SetUp(Data(), SharedCount());
    PublishCount();
}

void NativeShareManager::OnDestroy() {
    if (_isRunning) RewardCount = 0;
}

void NativeShareManager::PublishCount() {
    if (nativeShareInvoker) nativeShareInvoker->SetActiveState(true, static_cast<float>(SharedCount()));
}

std::string NativeShareManager::GetNativeShareText() { return Data().SharedLinkText().value_or(""); }

void NativeShareManager::OnInviteButtonClicked() {
    if (!_isRunning) return;
    platform::ShareSheet::Get().Share(
        {GetNativeShareText(), InviteTitleText},
        [self = engine::Ref<NativeShareManager>(*this)](const platform::ShareAnswer& answer) {
            if (self) self->OnShareAnswered(answer);
        });
}

void NativeShareManager::OnShareAnswered(const platform::ShareAnswer& answer) {
    if (answer.isShared) TryClaim();
}

void NativeShareManager::TryClaim() {
    if (!_isRunning || !CanClaim()) return;
    const int sharedCount = SharedCount() + 1;
    const CurrencyPair& reward = Data().currencyPairs[sharedCount - 1];
    {
        // The reward is credited with the count rather than as its icons land: a run that ends in between must not
        // leave a share counted and unpaid. Each file keeps its part in one write.
        const engine::SaveStore::Batch batch;
        PersistManager::Instance()->SetSharedCount(sharedCount);
        IdleInventory::EarnCurrency(reward);
    }
    if (nativeShareUIHandler) nativeShareUIHandler->ShowClaim(sharedCount);
    OnRewardClaim.Raise(sharedCount);
    PublishCount();
}

}  // namespace game
