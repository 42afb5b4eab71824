/*
 * Keeps the start-up state of one adapter and tells its listeners how the start went. A derived
 * Initialize first hands its callbacks to the base one, then starts its service, and the outcome
 * goes through InvokeOnInitialized. That call sets both flags before it raises the event, so a
 * listener already sees the final state.
 */
#pragma once

#include "services_sdk/adapters/adapter.h"
#include "services_sdk/core/utilities/mono_singleton.h"
#include "services_sdk/core/utilities/orbisk_logger.h"

namespace OrbiskSDK {

/// Base of the components that each put one outside service behind the SDK.
template <class T>
class BaseAdapter : public MonoSingleton<T>, public virtual IAdapter {
public:
    int Order() const override { return 0; }
    bool IsInitialized() const override { return _isInitialized; }
    virtual void SetIsInitialized(bool isInitialized) { _isInitialized = isInitialized; }
    bool WaitForInitialize() const override { return false; }
    bool IsFinishedInitialization() const override { return _isFinishedInitialization; }
    void SetIsFinishedInitialization(bool isFinished) override { _isFinishedInitialization = isFinished; }

    engine::Event<bool, const std::string&>& OnInitialized() override { return _onInitialized; }
    engine::Event<Tag, float>& OnProgressChanged() override { return _onProgressChanged; }

    /// An adapter's own Initialize calls this first, and stops if it is already initialised.
    void Initialize(InitializedCallback onInitialized, ProgressCallback onProgressChanged) override {
        const std::string name = engine::TypeName(typeid(T));
        // This return leaves only the base method, so the derived Initialize has to test
        // IsInitialized again. The new callbacks are dropped here without being called.
        if (IsInitialized()) return OrbiskLogger::LogWarning(name + " is already initialized before", kLogTag);
        OrbiskLogger::Log("Initialize is called " + name, kLogTag);
        if (onInitialized) _onInitialized.Add(std::move(onInitialized));
        if (onProgressChanged) _onProgressChanged.Add(std::move(onProgressChanged));
    }

protected:
    // A failure still counts as finished: success false gives IsInitialized false and
    // IsFinishedInitialization true, and Initialize may then be called again.
    void InvokeOnInitialized(bool success, const std::string& msg = {}) {
        SetIsInitialized(success);
        SetIsFinishedInitialization(true);
        _onInitialized.Raise(success, msg);
        // Each listener hears one outcome only, so a later attempt does not call it twice.
        // Progress listeners are kept.
        _onInitialized.Clear();
    }

    virtual void InvokeOnProgressChanged(Tag adapterTag, float progress) {
        _onProgressChanged.Raise(adapterTag, progress);
    }

private:
    static constexpr char kLogTag[] = "OrbiskAdapter";

    bool _isInitialized = false;
    bool _isFinishedInitialization = false;
    engine::Event<bool, const std::string&> _onInitialized;
    engine::Event<Tag, float> _onProgressChanged;
};

}  // namespace OrbiskSDK
