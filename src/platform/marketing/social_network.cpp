/*
 * Records calls to the social network and imitates its start, which ends after the delay in the
 * options. Whether it succeeded is kept in _isStarted, which IsInitialized reads along with the
 * option for a network that is already running.
 */
#include "platform/marketing/social_network.h"

#include "engine/storage/settings_file.h"
#include "platform/core/call_later.h"

namespace platform {
namespace {

const engine::Setting<LocalSocialNetwork::Options> kOptions("social_network", {});

}  // namespace

SocialNetwork& SocialNetwork::Local() { return LocalSocialNetwork::Instance(); }

void LocalSocialNetwork::Options::Fields(engine::FieldList& f) {
    f("delay", delay);
    f("startFails", startFails);
    f("isAlreadyStarted", isAlreadyStarted);
}

LocalSocialNetwork::LocalSocialNetwork() : options(kOptions.Get()) {}

LocalSocialNetwork& LocalSocialNetwork::Instance() {
    static LocalSocialNetwork instance;
    return instance;
}

// The client token is left out of the log. The completion is called unchecked, so it must hold a
// function.
void LocalSocialNetwork::Start(const std::string& appId, const std::string& /*clientToken*/, const std::string& locale,
                               std::function<void()> onComplete) {
    calls.Record("Start", {appId, locale});
    CallLater(options.delay, [this, onComplete = std::move(onComplete)] {
        // Set before the completion runs, since that is where callers ask IsInitialized. The
        // option is read now, not when Start was called.
        _isStarted = !options.startFails;
        onComplete();
    });
}

void LocalSocialNetwork::SetAdvertiserIdCollectionEnabled(bool isEnabled) {
    calls.Record("SetAdvertiserIdCollectionEnabled", {isEnabled ? "true" : "false"});
}

void LocalSocialNetwork::SetAdvertiserTrackingEnabled(bool isEnabled) {
    calls.Record("SetAdvertiserTrackingEnabled", {isEnabled ? "true" : "false"});
}

}  // namespace platform
