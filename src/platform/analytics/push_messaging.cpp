/*
 * Hands out a push token made from the install's id after the configured delay. Register is built
 * on GetToken, so both obey the same delay and error options.
 */
#include "platform/analytics/push_messaging.h"

#include "engine/storage/settings_file.h"
#include "platform/core/call_later.h"
#include "platform/device/device.h"

namespace platform {
namespace {

const engine::Setting<LocalPushMessaging::Options> kOptions("push_messaging", {});

}  // namespace

PushMessaging& PushMessaging::Local() { return LocalPushMessaging::Instance(); }

void LocalPushMessaging::Options::Fields(engine::FieldList& f) {
    f("delay", delay);
    f("tokenError", tokenError);
}

LocalPushMessaging::LocalPushMessaging() : options(kOptions.Get()) {}

LocalPushMessaging& LocalPushMessaging::Instance() {
    static LocalPushMessaging instance;
    return instance;
}

void LocalPushMessaging::Register() {
    GetToken().Then([this](const Task<std::string>& token) {
        // A failed request raises nothing here; a caller who needs the error must use GetToken.
        if (token.Succeeded()) onTokenReceived.Raise(token.Result());
    });
}

Task<std::string> LocalPushMessaging::GetToken() {
    // An install id of "abc" gives the token "abc:local".
    return AnswerLater(options.delay, InstallId("platform.push_instance_id") + ":local", options.tokenError);
}

}  // namespace platform
