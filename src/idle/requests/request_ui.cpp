/*
 * Shows what a customer still wants as a column of bubbles, one per request. The controller takes
 * bubbles from the pool, fills and places them, and passes later changes on to all of them; each
 * bubble compares currency ids to decide whether it is meant. CreateRequests adds to the list, so
 * SendToObjectPool has to come first when a new set is to replace the old.
 */
#include "idle/requests/request_ui.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/pooling/object_pools.h"
#include "idle/economy/currency.h"

namespace game {

void RequestUI::Init(const CustomerRequest& request, bool show) {
    _total = request.amount;
    _currency = request.currency;
    SetIcon(_currency->icon);
    SetAmountText(0, _total);
    SetActivity(show);
}

void RequestUI::SetIcon(std::shared_ptr<engine::Sprite> sprite) { icon->SetSprite(std::move(sprite)); }
// The label counts down: a total of 5 with 2 delivered reads 3.
void RequestUI::SetAmountText(int delivered, int total) { amountText->SetText(std::to_string(total - delivered)); }
void RequestUI::SetActivity(bool isShown) { GetObject().SetActive(isShown); }
void RequestUI::TrySetActive(const Currency& currency) { SetActivity(currency.id == _currency->id); }

void RequestUI::TrySetAmount(const Currency& currency, int delivered) {
    if (currency.id == _currency->id) SetAmountText(delivered, _total);
}

void RequestUIController::CreateRequests(const std::vector<CustomerRequest>& requests, bool show) {
    for (size_t i = 0; i < requests.size(); ++i) {
        auto& bubble = ObjectPools::CreateObject<RequestUI>(*requestUITemplate);
        requestUis.push_back(bubble);
        bubble.GetTransform().SetParent(parent);
        // An offset of 0.5 puts three bubbles at heights 0, 0.5 and 1.
        bubble.GetTransform().SetLocalPosition({0, offset * i, 0});
        bubble.GetTransform().SetLocalRotation(engine::kIdentity);
        bubble.Init(requests[i], show);
    }
}

void RequestUIController::SendToObjectPool() {
    // The exchange empties the list, so that later updates do not reach bubbles that went back to
    // the pool.
    for (const auto& bubble : std::exchange(requestUis, {})) ObjectPools::DestroyObject(bubble->GetObject());
}

void RequestUIController::ShowRequest(const Currency& currency) {
    for (const auto& bubble : requestUis) bubble->TrySetActive(currency);
}

void RequestUIController::UpdateRequestAmount(const Currency& currency, int delivered) {
    for (const auto& bubble : requestUis) bubble->TrySetAmount(currency, delivered);
}

void RequestUIController::SetActiveAllRequests(bool isShown) {
    for (const auto& bubble : requestUis) bubble->SetActivity(isShown);
}

}  // namespace game
