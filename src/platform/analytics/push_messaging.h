#pragma once

#include <string>

#include "engine/core/event.h"
#include "platform/core/service.h"
#include "platform/core/task.h"

namespace engine {
class FieldList;
}

namespace platform {

/// The push-message service.
class PushMessaging : public Service<PushMessaging> {
public:
    static PushMessaging& Local();

    engine::Event<const std::string&> onTokenReceived;
    /// With the message's sender.
    engine::Event<const std::string&> onMessageReceived;

    /// Registers the device, whereupon its token arrives through onTokenReceived.
    virtual void Register() = 0;
    virtual Task<std::string> GetToken() = 0;
};

/// Gives the install a token of the usual shape, "<instance>:<key>". No message arrives unless a test raises one.
class LocalPushMessaging : public PushMessaging {
public:
    /// The setting "push_messaging".
    struct Options {
        double delay = 0;
        /// Makes every request for the token fail with this message.
        std::string tokenError;

        void Fields(engine::FieldList& f);
    };

    static LocalPushMessaging& Instance();

    Options options;

    void Register() override;
    Task<std::string> GetToken() override;

private:
    LocalPushMessaging();
};

}  // namespace platform
