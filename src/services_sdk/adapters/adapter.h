#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "services_sdk/data/enums.h"

namespace OrbiskSDK {

/// What the core needs of every adapter in order to start it.
class IAdapter {
public:
    using InitializedCallback = std::function<void(bool success, const std::string& message)>;
    using ProgressCallback = std::function<void(Tag adapterTag, float progress)>;

    virtual ~IAdapter() = default;

    /// Its place in the start, lowest first.
    virtual int Order() const = 0;
    virtual bool IsInitialized() const = 0;
    /// Whether the core holds the next adapter back until this one has finished.
    virtual bool WaitForInitialize() const = 0;
    /// True once it has reported, whether success or failure.
    virtual bool IsFinishedInitialization() const = 0;
    virtual void SetIsFinishedInitialization(bool isFinished) = 0;

    /// Raised once and then emptied: test IsInitialized before subscribing.
    virtual engine::Event<bool, const std::string&>& OnInitialized() = 0;
    virtual engine::Event<Tag, float>& OnProgressChanged() = 0;

    /// Returns at once, and reports now or later. Either callback may be empty.
    virtual void Initialize(InitializedCallback onInitialized, ProgressCallback onProgressChanged) = 0;
};

}  // namespace OrbiskSDK
