#pragma once

#include <memory>

#include "idle/requests/customer_request.h"

namespace engine {
class Image;
class Label;
struct Sprite;
}  // namespace engine

namespace game {

/// The bubble over a customer: what is wanted, and how many more.
class RequestUI : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> amountText;

    void Init(const CustomerRequest& request, bool show);
    void SetIcon(std::shared_ptr<engine::Sprite> sprite);
    void SetAmountText(int delivered, int total);
    void SetActivity(bool isShown);
    /// Shows the bubble for its own currency, and hides it for any other.
    void TrySetActive(const Currency& currency);
    void TrySetAmount(const Currency& currency, int delivered);

private:
    engine::Ref<Currency> _currency;
    int _total = 0;
};

/// A customer's pooled bubbles, one above the other.
class RequestUIController : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Template> requestUITemplate;
    engine::Ref<engine::Transform> parent;
    float offset = 0;
    std::vector<engine::Ref<RequestUI>> requestUis;

    void CreateRequests(const std::vector<CustomerRequest>& requests, bool show);
    void SendToObjectPool();
    void ShowRequest(const Currency& currency);
    void UpdateRequestAmount(const Currency& currency, int delivered);
    void SetActiveAllRequests(bool isShown);
};

}  // namespace game
