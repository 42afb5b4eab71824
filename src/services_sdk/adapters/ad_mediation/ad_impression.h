#pragma once

#include "platform/ads/ad_mediation.h"
#include "services_sdk/data/ad.h"

namespace OrbiskAdMediation {

/// A paid impression, from what the mediation service tells of its ad.
class AdImpression : public OrbiskSDK::IAdImpression {
public:
    static constexpr char DefaultCurrency[] = "USD";
    /// How the attribution service names revenue from the mediation service. It is a setting, as it depends on both.
    static std::string MediationRevenueSource();

    AdImpression(int64_t id, OrbiskSDK::AdType type, const platform::AdInfo& adInfo);

    int64_t Id() const override { return _id; }
    OrbiskSDK::AdType Type() const override { return _type; }
    void SetAdInfo(const platform::AdInfo& adInfo);
    std::string ToString() const override;

private:
    int64_t _id;
    OrbiskSDK::AdType _type;
};

}  // namespace OrbiskAdMediation
