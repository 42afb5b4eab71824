#pragma once

#include <string>

#include "foundation/states/remote_state_data.h"

namespace engine {
class FieldList;
}

namespace game {

/// A remote record that is off until the configuration switches it on.
struct BaseRemoteItem {
    bool enabled = false;

    virtual bool Enabled() const { return enabled; }
    void Fields(engine::FieldList& f);

    BaseRemoteItem() = default;
    BaseRemoteItem(const BaseRemoteItem&) = default;
    BaseRemoteItem& operator=(const BaseRemoteItem&) = default;
    virtual ~BaseRemoteItem() = default;
};

struct UniqueBaseRemoteItem : BaseRemoteItem {
    std::string id;

    void Fields(engine::FieldList& f);
};

/// A remote record that is active under conditions on the game-state flags.
struct ActivityRemoteItem : BaseRemoteItem {
    RemoteStateData stateData;

    void Fields(engine::FieldList& f);
};

/// A remote record with a switch for each platform. This build goes by Android's.
struct DeviceBasedRemoteItem {
    bool androidEnabled = false;
    bool iosEnabled = false;

    virtual bool IsEnabled() const { return androidEnabled; }
    void Fields(engine::FieldList& f);

    DeviceBasedRemoteItem() = default;
    DeviceBasedRemoteItem(const DeviceBasedRemoteItem&) = default;
    DeviceBasedRemoteItem& operator=(const DeviceBasedRemoteItem&) = default;
    virtual ~DeviceBasedRemoteItem() = default;
};

struct DeviceBasedBool {
    bool android = false;
    bool ios = false;

    bool GetState() const { return android; }
    void Fields(engine::FieldList& f);
};

}  // namespace game
