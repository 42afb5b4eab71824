/*
 * Averages the frame rate over samples of at least half a second of real time and writes it to the
 * label.
 */
#include "presentation/panels/frame_rate_overlay.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "firstplay/devtools/editor_panel.h"

namespace game {
namespace {

constexpr double kSampleSeconds = 0.5;

}  // namespace

void FrameRateOverlay::ToggleActive() { GetObject().SetActive(!GetObject().ActiveSelf()); }

void FrameRateOverlay::BeginSample() {
    _sampleStart = engine::Time::RealNow();
    _frames = 0;
}

void FrameRateOverlay::OnFrame() {
    // `OnEnable` sets -1, so the first frame only starts the clock and time spent disabled is not
    // counted.
    if (++_frames == 0) return BeginSample();

    const double seconds = engine::Time::RealNow() - _sampleStart;
    if (seconds < kSampleSeconds) return;

    // 30 frames in 0.5 s read as 60 fps and 16.7 ms.
    text->SetText(fmt::format("{:.0f} fps  {:.1f} ms", _frames / seconds, 1000 * seconds / _frames));
    BeginSample();
}

void FrameRateOverlayToggleHandler::OnEnable() {
    EditorPanel::OnToggleFrameRateOverlayClicked.Add(this, &FrameRateOverlayToggleHandler::Toggle);
}

void FrameRateOverlayToggleHandler::OnDisable() {
    EditorPanel::OnToggleFrameRateOverlayClicked.Remove(this, &FrameRateOverlayToggleHandler::Toggle);
}

}  // namespace game
