#include "engine/render/quality.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

struct Level {
    ShadowMode shadows;
    int shadowMapSize;
    int antiAliasing;
};

constexpr std::array<Level, 3> kLevels{{
    {ShadowMode::HardOnly, 768, 0},
    {ShadowMode::HardOnly, 1024, 2},
    {ShadowMode::All, 1536, 4},
}};

}  // namespace

void QualitySettings::SetLevel(int index) {
    level = std::clamp(index, kLowLevel, kHighLevel);
    shadows = kLevels[level].shadows;
    shadowMapSize = kLevels[level].shadowMapSize;
    antiAliasing = kLevels[level].antiAliasing;
}

QualitySettings& Quality() {
    static QualitySettings settings;
    return settings;
}

}  // namespace engine
