/*
 * Raises the SDK's events by type and translates messages from the native plugin into them.
 * InvokeEvent unpacks the untyped parameter and picks the callback, and Invoke logs the event and
 * raises it. ForwardEvent parses the plugin's JSON and hands the result either to InvokeEvent or
 * to CmpService.
 */
#include "services_sdk/core/utilities/orbisk_callbacks.h"

#include <fmt/format.h>

#include "services_sdk/core/utilities/orbisk_logger.h"
#include "services_sdk/core/utilities/utils.h"
#include "services_sdk/modules/cmp_service.h"

namespace OrbiskSDK {
namespace {

constexpr char kNativeTag[] = "NativeCallbacks";

template <class T>
std::string ArgumentText(T argument) {
    // Enums are logged by name. The branch is chosen at compile time, so fmt is never asked to
    // format an enum type.
    if constexpr (std::is_enum_v<T>) {
        return std::string(engine::EnumName(argument));
    } else {
        return fmt::to_string(argument);
    }
}

void LogInvocation(CallbackType type, const std::vector<std::string>& arguments) {
    const char* label = arguments.empty() ? "" : arguments.size() == 1 ? ". Param: " : ". Params: ";
    OrbiskLogger::Log(fmt::format("Invoking event: {}{}{}", engine::EnumName(type), label, fmt::join(arguments, ", ")));
}

}  // namespace

void LogListenerChange(std::string_view change, std::string_view owner, CallbackType type) {
    OrbiskLogger::Log(fmt::format("Listener has been {} {} callback: {}", change, owner, engine::EnumName(type)));
}

template <class... Args>
void OrbiskCallbacks::Invoke(const Callback<Args...>& callback, Args... args) {
    // Without listeners the event leaves no log line either.
    if (!CanInvokeEvent(callback)) return;
    LogInvocation(callback._type, {ArgumentText(args)...});
    callback._event.RaiseUnguarded(args...);
}

void OrbiskCallbacks::InvokeEvent(CallbackType eventType, const std::any& param) {
    switch (eventType) {
        case CallbackType::OnPluginInitialized: return Invoke(OnPluginInitialized);
        case CallbackType::OnSDKInitialized: return Invoke(OnSDKInitialized);
        case CallbackType::OnConsentResulted:
            // The parameter is unpacked before Invoke looks for listeners, so an empty or
            // differently typed one throws std::bad_any_cast even when nobody listens.
            return Invoke(OnConsentResulted, std::any_cast<AuthorizationStatus>(param));
        case CallbackType::OnSessionStarted: return Invoke(OnSessionStarted);
        case CallbackType::OnSessionEnded: return Invoke(OnSessionEnded);
        case CallbackType::OnLoadingProgress:
            // The pointer form of any_cast gives null on a mismatch, so a parameter that is not a
            // Progress is dropped silently, unlike the consent status above.
            if (const auto* report = std::any_cast<Progress>(&param)) {
                const auto [tag, progress, totalProgress] = *report;
                Invoke(OnLoadingProgress, tag, progress, totalProgress);
            }
            return;
    }
    // Each case returns, so only a value outside the enumerators gets here.
    throw std::out_of_range("eventType");
}

void OrbiskCallbacks::ForwardEvent(const std::string& eventPropsStr) {
    const std::optional<Dictionary> props = Utils::ParseDictionary(eventPropsStr);
    if (!props) return OrbiskLogger::LogError("Failed to forward event due to invalid event data", kNativeTag);

    const std::string name = Utils::GetStringFromDictionary(*props, "name");
    OrbiskLogger::Log(name, kNativeTag);
    // Names other than the two handled here are logged above and otherwise ignored.
    if (name == "OnPluginInitialized") {
        InvokeEvent(CallbackType::OnPluginInitialized);
    } else if (name == "OnCmpCompleted") {
        CmpService::NotifyCompletedIfNeeded(Utils::GetDictionaryFromDictionary(*props, "error"));
    }
}

}  // namespace OrbiskSDK
