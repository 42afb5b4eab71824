#pragma once

#include "services_sdk/adapters/adapter_interfaces.h"
#include "services_sdk/adapters/base_adapter.h"

namespace platform {
struct AttributionData;
}

namespace OrbiskAttribution {

/// Reports events and revenue to the attribution service, and passes on to the backend where the install came from.
class AttributionAdapter : public OrbiskSDK::BaseAdapter<AttributionAdapter>, public OrbiskSDK::IAttributionAdapter {
public:
    static constexpr char LogPrefix[] = "Attribution";

    int Order() const override { return 3; }
    /// Reports at once: the service holds its first session back until EndFirstSessionDelay.
    void Initialize(InitializedCallback onInitialized, ProgressCallback onProgressChanged) override;

    void SetThirdPartySharingOptions() override;
    void TrackEvent(const std::string& eventToken) override;
    void TrackAdRevenue(const OrbiskSDK::IAdImpression& adImpression) override;
    void TrackPurchaseEvent(const std::string& productId, const std::string& transactionId, double amount,
                            const std::string& currency, const OrbiskSDK::ValueMap& extraParams = {}) override;
    void EndFirstSessionDelay() override;

private:
    static void OnAttributionChange(const platform::AttributionData& attribution);
};

class AttributionLoader {
public:
    /// The scene object that some attribution services need.
    static constexpr char TemplatePath[] = "Orbisk/Attribution";

    /// Runs before the first scene.
    static void Load();

private:
    static void InitTemplate();

    inline static bool isTemplateInit = false;
};

}  // namespace OrbiskAttribution
