#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/tween/ease.h"
#include "engine/world/asset.h"

namespace game {

/// The timing and placing of a progress display.
class ProgressTrackerData : public engine::Asset {
public:
    bool selfInit = false;
    float fadeDuration = 0.5f;
    float fadeOffsetDuration = 0.3f;
    float fadeOffsetDuration2 = 0.5f;
    float fillDuration = 1;
    float afterFillDelay = 6;
    int maxRatio = 100;
    std::string middleText = " / ";
    /// From the panel's target, on phones and on tablets.
    engine::Vector3 offset = engine::kZero;
    engine::Vector3 tabletOffset = engine::kZero;
    engine::Ease fillEase = engine::Ease::Linear;
};

}  // namespace game
