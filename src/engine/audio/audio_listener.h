#pragma once

#include "engine/world/component.h"

namespace engine {

/// The ears. Of several enabled ones the latest hears; with none, every sound is heard as if it were close by.
class AudioListener : public Component {
public:
    AudioListener() { executionOrder = kEngineOrder; }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
