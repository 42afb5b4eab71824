#pragma once

#include <functional>
#include <string>

#include "platform/core/call_log.h"
#include "platform/core/service.h"

namespace engine {
class FieldList;
}

namespace platform {

/// The social network, which is only told that the app was opened.
class SocialNetwork : public Service<SocialNetwork> {
public:
    static SocialNetwork& Local();

    /// The completion comes after success and after failure; IsInitialized tells which it was.
    virtual void Start(const std::string& appId, const std::string& clientToken, const std::string& locale,
                       std::function<void()> onComplete) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserIdCollectionEnabled(bool isEnabled) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool isEnabled) = 0;
};

/// Only records what it is told.
class LocalSocialNetwork : public SocialNetwork {
public:
    /// The setting "social_network".
    struct Options {
        double delay = 0;
        bool startFails = false;
        bool isAlreadyStarted = false;

        void Fields(engine::FieldList& f);
    };

    static LocalSocialNetwork& Instance();

    Options options;
    CallLog calls;

    void Start(const std::string& appId, const std::string& clientToken, const std::string& locale,
               std::function<void()> onComplete) override;
    bool IsInitialized() const override { return _isStarted || options.isAlreadyStarted; }
    void ActivateApp() override { calls.Record("ActivateApp"); }
    void SetAdvertiserIdCollectionEnabled(bool isEnabled) override;
    void SetAdvertiserTrackingEnabled(bool isEnabled) override;

private:
    LocalSocialNetwork();

    bool _isStarted = false;
};

}  // namespace platform
