#include "shop/share/native_share_manager.h"

#include <algorithm>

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
namespace {

/// How many rewards of the row the wallet has been paid, kept in the wallet's own file so that a reward and this
/// count reach the disk in one write. The share count lives in the player record, another file, and a run that ends
/// between the two writes is settled from this at the next start.
constexpr char kPaidKey[] = "SharedRewardsPaid";

}  // namespace

const NativeShareData& NativeShareManager::Data() { return RemoteManager::Config().nativeShareData; }

int NativeShareManager::SharedCount() { return PersistManager::Instance()->SharedCount(); }

void NativeShareManager::OnStart() {
    if (!Data().Enabled()) return;
    _isRunning = true;
    RewardCount = static_cast<int>(Data().currencyPairs.size());
    SettleLastClaim();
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
        // leave a share counted and unpaid. The reward and the paid count share one write of the wallet's file.
        const engine::SaveStore::Batch batch;
        IdleInventory::EarnCurrency(reward);
        engine::SaveStore::Save(kPaidKey, sharedCount, IdleInventory::FileInventoryPath());
        PersistManager::Instance()->SetSharedCount(sharedCount);
    }
    if (nativeShareUIHandler) nativeShareUIHandler->ShowClaim(sharedCount);
    OnRewardClaim.Raise(sharedCount);
    PublishCount();
}

void NativeShareManager::SettleLastClaim() {
    const int counted = SharedCount();
    // A save from before the paid count was kept is taken as settled.
    const int paid = engine::SaveStore::LoadOrDefault(kPaidKey, IdleInventory::FileInventoryPath(), counted);
    if (paid == counted) return;

    const engine::SaveStore::Batch batch;
    if (paid > counted) {
        // The wallet has the reward; only the count was lost.
        PersistManager::Instance()->SetSharedCount(paid);
        return;
    }
    // The count was written and the wallet was not: pay what it lacks, once.
    const auto& rewards = Data().currencyPairs;
    for (int i = std::max(paid, 0); i < counted && i < static_cast<int>(rewards.size()); ++i) {
        IdleInventory::EarnCurrency(rewards[i]);
    }
    engine::SaveStore::Save(kPaidKey, counted, IdleInventory::FileInventoryPath());
}

}  // namespace game
