/*
 * Keeps a bounded history of calls and answers queries by scanning it from oldest to newest. Query
 * results are copies, so they stay valid after more calls are recorded.
 */
#include "platform/core/call_log.h"

namespace platform {

void CallLog::Record(std::string name, Arguments arguments) {
    // At 1000 calls the oldest makes room, so counts cover only what is still kept.
    if (_calls.size() == kCapacity) _calls.pop_front();
    _calls.push_back({std::move(name), std::move(arguments)});
}

std::vector<CallLog::Arguments> CallLog::Of(std::string_view name) const {
    std::vector<Arguments> found;
    for (const Call& call : _calls) {
        if (call.name == name) found.push_back(call.arguments);
    }
    return found;
}

std::vector<std::string> CallLog::Names() const {
    std::vector<std::string> names;
    for (const Call& call : _calls) names.push_back(call.name);
    return names;
}

}  // namespace platform
