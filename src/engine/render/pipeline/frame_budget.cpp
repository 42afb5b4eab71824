#include "engine/render/pipeline/frame_budget.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kMostSavings = 3;
constexpr float kSlow = 0.0145f;
constexpr int kSlowFramesToSave = 15;
// Going back takes much longer and a wide margin, or the picture would flicker between two looks.
constexpr float kQuick = 0.008f;
constexpr int kQuickFramesToSpend = 600;

}  // namespace

void FrameBudget::Record(float drawSeconds) {
    _slowFrames = std::max(_slowFrames + (drawSeconds > kSlow ? 1 : -1), 0);
    _quickFrames = std::max(_quickFrames + (drawSeconds < kQuick ? 1 : -1), 0);
    if (_slowFrames < kSlowFramesToSave && _quickFrames < kQuickFramesToSpend) return;

    _savings = std::clamp(_savings + (_slowFrames >= kSlowFramesToSave ? 1 : -1), 0, kMostSavings);
    _slowFrames = _quickFrames = 0;
}

}  // namespace engine
