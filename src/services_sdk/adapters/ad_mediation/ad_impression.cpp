/*
 * Copies what the mediation service says about one ad into the fields of an impression, so that
 * its revenue can be reported. The constructor fixes the id and type and leaves the rest to
 * SetAdInfo, which can run again with newer data.
 */
#include "services_sdk/adapters/ad_mediation/ad_impression.h"

#include <fmt/format.h>

#include "engine/storage/settings_file.h"
#include "services_sdk/core/utilities/extensions.h"

namespace OrbiskAdMediation {
namespace {

const engine::Setting<std::string> kRevenueSource("ad_revenue_source", "local_mediation_sdk");

}  // namespace

std::string AdImpression::MediationRevenueSource() { return kRevenueSource.Get(); }

AdImpression::AdImpression(int64_t id, OrbiskSDK::AdType type, const platform::AdInfo& adInfo) : _id(id), _type(type) {
    SetAdInfo(adInfo);
}

void AdImpression::SetAdInfo(const platform::AdInfo& adInfo) {
    Source = MediationRevenueSource();
    Currency = DefaultCurrency;
    Revenue = adInfo.revenue;
    // Cleared so that a count from earlier ad data does not stay beside the new revenue.
    ImpressionsCount.reset();
    RevenueNetwork = adInfo.networkName;
    RevenueUnit = adInfo.adUnitId;
    RevenuePlacement = adInfo.placement;
    NetworkPlacement = adInfo.networkPlacement;
    Format = adInfo.adFormat;
    CreativeIdentifier = adInfo.creativeId;
}

// Revenue is optional, and an absent one prints as nothing rather than as 0.
std::string AdImpression::ToString() const {
    return fmt::format(
        "[AdImpression id: {}, Type: {}, Format: {}, RevenueNetwork: {}, NetworkPlacement: {}, CreativeIdentifier: {}, "
        "RevenuePlacement: {}, revenue: {}]",
        _id, OrbiskSDK::EnumExtensions::ToString(_type), Format, RevenueNetwork, NetworkPlacement, CreativeIdentifier,
        RevenuePlacement, Revenue ? fmt::format("{}", *Revenue) : "");
}

}  // namespace OrbiskAdMediation
