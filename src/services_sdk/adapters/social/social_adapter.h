#pragma once

#include "services_sdk/adapters/adapter_interfaces.h"
#include "services_sdk/adapters/base_adapter.h"

namespace OrbiskSocial {

/// Starts the social network with tracking off, until the core allows it.
class SocialAdapter : public OrbiskSDK::BaseAdapter<SocialAdapter>, public OrbiskSDK::ISocialAdapter {
public:
    static constexpr char LogPrefix[] = "Social";

    int Order() const override { return 4; }
    /// Never reports when the app id or the client token is missing.
    void Initialize(InitializedCallback onInitialized, ProgressCallback onProgressChanged) override;
    void AllowDataTracking() override;

private:
    void OnSocialInitComplete();
};

class SocialLoader {
public:
    /// Runs before the first scene.
    static void Load();
};

}  // namespace OrbiskSocial
