/*
 * Turns an event's subscriber list into text: a count, one warning line if a subscriber is
 * orphaned, then a line per subscriber. The list is copied once, so the count and the lines agree.
 */
#include "foundation/utilities/action_utils.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/type_name.h"

namespace game::ActionUtils {

std::string LogActionInfo(const engine::EventBase* action) {
    if (!action) return {};
    const std::vector<engine::EventBase::Subscriber> subscribers = action->Subscribers();
    std::string text = fmt::format("Subscribed method length: {}\n", subscribers.size());
    if (std::ranges::any_of(subscribers, &engine::EventBase::Subscriber::isOrphaned))
        text += "Delegate contains NULL!\n";
    for (const auto& subscriber : subscribers) {
        // A subscriber without an owner gets an empty name, as in " -> lambda".
        text += fmt::format("{} -> {}\n", subscriber.owner ? subscriber.owner->LogName() : "",
                            subscriber.isMethod ? "method" : "lambda");
    }
    return text;
}

}  // namespace game::ActionUtils
