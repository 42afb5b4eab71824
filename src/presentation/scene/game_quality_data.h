#pragma once

#include <optional>

#include "foundation/remote/remote_item_data.h"

namespace engine {
class FieldList;
}

namespace game {

/// A graphics preset.
struct CustomQualitySettings {
    int qualityLevel = 0;
    int shadows = 0;         // 0 off, 1 hard only, 2 all.
    int anisoFiltering = 0;  // 0 off, 1 per texture, 2 forced on.
    float lodBias = 0;
    int vSyncCount = 0;

    void Fields(engine::FieldList& f);
};

/// Which devices start on the low preset, and a remote replacement for that preset.
struct GameQualityData {
    DeviceBasedBool applyLowSettingsIfRamAtOrBelow;
    int ramGb = 0;
    bool useCustomLowSettings = false;
    /// Empty when the configuration says null; the authored preset then stays.
    std::optional<CustomQualitySettings> lowSettings = CustomQualitySettings();

    void Fields(engine::FieldList& f);
};

}  // namespace game
