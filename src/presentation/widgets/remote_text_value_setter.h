#pragma once

#include <string>
#include <vector>

#include "engine/world/component.h"

namespace engine {
class Label;
}

namespace game {

/// Replaces a label's authored text if the remote configuration has one under its id. It looks only once.
class RemoteTextValueSetter : public engine::Component {
public:
    // Authored.
    std::string id;
    engine::Ref<engine::Label> text;

    void LoadRemoteData();

private:
    void OnStart() override { LoadRemoteData(); }

    bool _initialized = false;
};

/// Has hidden labels reworded before they are first shown.
class RemoteTextValueContainer : public engine::Component {
public:
    // Authored.
    std::vector<engine::Ref<RemoteTextValueSetter>> remoteTextValueSetters;

private:
    void OnCreate() override;
};

}  // namespace game
