#pragma once

#include <functional>
#include <string>

#include "platform/core/service.h"

namespace platform {

/// What the player is asked to send.
struct ShareContent {
    std::string text;
    /// The subject line, for the targets that have one, such as mail.
    std::string subject;
};

struct ShareAnswer {
    /// The player sent the content. Anything else, a cancel too, leaves this false.
    bool isShared = false;
    /// Where it went, when the platform tells.
    std::string target;
};

/// The platform's share sheet: the player picks where to send a text, or turns it down.
class ShareSheet : public Service<ShareSheet> {
public:
    using Answered = std::function<void(const ShareAnswer&)>;

    static ShareSheet& Local();

    /// The answer comes once, on the main thread and never within this call. One sheet shows at a time: a request
    /// while one is open is answered at once as not shared.
    virtual void Share(ShareContent content, Answered onAnswered) = 0;
    virtual bool IsShowing() const = 0;
};

}  // namespace platform
