#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/world/component.h"
#include "presentation/currency/ui_spline_movement.h"

namespace engine {
class Template;
}

namespace game {

class Currency;
class CurrencyBar;

/// How the icons of one currency look and fly.
struct CurrencyFloaterGroup {
    engine::Ref<Currency> currency = {};
    /// Pooled, with a UISplineMovement on its root.
    engine::Ref<engine::Template> splineMovementTemplate = {};
    /// Filled in by the floater.
    engine::Ref<CurrencyBar> currencyBar = {};
    /// All icons of an earning set off within this time.
    float totalDuration = 0;
};

/// Flies earned currency to its bar; each icon credits its share as it lands. Positions are screen points.
/// Never deactivate it: its icons carry money that has not been credited yet.
class CurrencyFloater : public engine::Component {
public:
    static constexpr int kMaxIcons = 20;

    /// A second after the last icon of an earning has set off.
    inline static engine::Event<> OnCurrencyClaimShowed;

    // Authored, one for each currency.
    std::vector<CurrencyFloaterGroup> currencyGroup;

    /// A currency without a group is credited at once.
    void EarnCurrency(engine::Ref<Currency> currency, engine::Vector3 startPosition, int earnValue);
    /// An unknown id counts as money.
    void EarnCurrency(std::string_view currency, engine::Vector3 startPosition, int earnValue);
    void EarnCurrencyAtWorldPoint(engine::Ref<Currency> currency, engine::Vector3 worldPosition, int earnValue);
    /// Flies an amount that has been credited already, and announces the claim as EarnCurrency does.
    void ShowCreditedCurrency(engine::Ref<Currency> currency, engine::Vector3 startPosition, int earnValue);
    /// Only for show: nothing is credited.
    void EarnFakeCurrency(const CurrencyFloaterGroup& floaterGroup, engine::Vector3 startPosition,
                          engine::Vector3 endPosition, int earnValue, int howMany, std::function<void()> onCompleted);

    void OnMoveComplete(int amount, engine::Ref<Currency> currency);

private:
    void OnCreate() override { Init(); }
    void OnQuit() override;
    void Init();

    engine::Routine EarnCurrencies(CurrencyFloaterGroup floaterGroup, engine::Vector3 startPosition, int earnValue,
                                   int howMany, bool isCredited);
    engine::Routine EarnFakeCurrencyRoutine(CurrencyFloaterGroup floaterGroup, engine::Vector3 startPosition,
                                            engine::Vector3 endPosition, int earnValue, int howMany);
    engine::Routine AnnounceClaim();
    UISplineMovement& TakeIcon(const CurrencyFloaterGroup& floaterGroup);
    void OnIconLanded(int amount, engine::Ref<Currency> currency);

    std::map<engine::Ref<Currency>, CurrencyFloaterGroup> _currencyDictionary;
    /// Earned, but not landed yet.
    std::map<engine::Ref<Currency>, int64_t> _outstanding;
    bool _hasQuit = false;
};

}  // namespace game
