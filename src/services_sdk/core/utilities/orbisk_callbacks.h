#pragma once

#include <any>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/event.h"
#include "engine/core/type_name.h"
#include "services_sdk/data/enums.h"

namespace OrbiskSDK {

enum class CallbackType {
    OnPluginInitialized,
    OnSDKInitialized,
    OnConsentResulted,
    OnSessionStarted,
    OnSessionEnded,
    OnLoadingProgress,
};

/// Logs that a listener was "added to" or "removed from" a callback.
void LogListenerChange(std::string_view change, std::string_view owner, CallbackType type);

/// One of the SDK's events. It is used like an engine::Event, and logs each listener that comes or goes.
template <class... Args>
class Callback {
public:
    explicit Callback(CallbackType type) : _type(type) {}

    template <class Owner, class Listener>
    engine::ListenerId Add(Owner* owner, Listener listener) {
        LogListenerChange("added to", Describe(owner), _type);
        return _event.Add(owner, std::move(listener));
    }

    template <class Listener>
    engine::ListenerId Add(Listener listener) {
        LogListenerChange("added to", "", _type);
        return _event.Add(std::move(listener));
    }

    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        LogListenerChange("removed from", Describe(owner), _type);
        _event.Remove(owner, method);
    }

    void Remove(engine::ListenerId id) {
        LogListenerChange("removed from", "", _type);
        _event.Remove(id);
    }

    bool HasListeners() const { return _event.HasListeners(); }

private:
    friend class OrbiskCallbacks;

    template <class Owner>
    static std::string Describe(const Owner* owner) {
        const engine::Object* object = engine::detail::AsObject(owner);
        return object ? object->LogName() : engine::QualifiedTypeName(typeid(Owner));
    }

    CallbackType _type;
    engine::Event<Args...> _event;
};

/// The SDK's events. None remembers that it was raised, so subscribe before starting the SDK.
class OrbiskCallbacks {
public:
    /// The argument of OnLoadingProgress: who reports, its own progress and the total.
    using Progress = std::tuple<Tag, float, float>;

    inline static Callback<> OnPluginInitialized{CallbackType::OnPluginInitialized};
    /// Raised once, with the remote configuration in place; never when the start stops at a gate.
    inline static Callback<> OnSDKInitialized{CallbackType::OnSDKInitialized};
    inline static Callback<AuthorizationStatus> OnConsentResulted{CallbackType::OnConsentResulted};
    inline static Callback<> OnSessionStarted{CallbackType::OnSessionStarted};
    inline static Callback<> OnSessionEnded{CallbackType::OnSessionEnded};
    inline static Callback<Tag, float, float> OnLoadingProgress{CallbackType::OnLoadingProgress};

    /// A listener's exception ends the raise and reaches the caller.
    static void InvokeEvent(CallbackType eventType, const std::any& param = {});
    /// Acts on an event of the native plugin: a JSON object with its "name".
    static void ForwardEvent(const std::string& eventPropsStr);

    template <class... Args>
    static bool CanInvokeEvent(const Callback<Args...>& callback) {
        return callback.HasListeners();
    }

private:
    template <class... Args>
    static void Invoke(const Callback<Args...>& callback, Args... args);
};

}  // namespace OrbiskSDK
