#include "services_sdk/core/utilities/diagnostic_utils.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/math/math.h"
#include "platform/device/device.h"
#include "services_sdk/core/utilities/orbisk_logger.h"
#include "services_sdk/core/utilities/utils.h"

namespace OrbiskSDK {
namespace {

constexpr char kTag[] = "Diagnostic";

}  // namespace

int DiagnosticUtils::SystemMemorySize() const { return platform::Device::MemoryMegabytes(); }

bool DiagnosticUtils::CheckEnabled() const {
    if (!_isEnabled) OrbiskLogger::LogWarning("is not enabled!", kTag);
    return _isEnabled;
}

void DiagnosticUtils::LogData(int memoryUsage, int memoryUsagePercentage) {
    if (IsMemoryUsageEnabled) {
        MemoryUsage = memoryUsage;
        MemoryUsagePercentage = memoryUsagePercentage;
    }
    // A paused frame has no rate, and one infinite sample would spoil the running sum for good.
    if (engine::Time::Delta() > 0) AddSample(1 / engine::Time::Delta());

    const auto now = static_cast<float>(engine::Time::Now());
    if (now - _lastUpdated < kUpdateInterval) return;
    _lastUpdated = now;
    const float average = CalculateFps();
    if (!std::isfinite(average)) return;
    LogFps(engine::Round(average));
    LogCurrentLevel();
}

void DiagnosticUtils::AddSample(float fps) {
    if (_validSamples < kBufferSize) {
        ++_validSamples;
    } else {
        _fpsSum -= _fpsBuffer[_bufferIndex];
    }
    _fpsSum += fps;
    _fpsBuffer[_bufferIndex] = fps;
    _bufferIndex = (_bufferIndex + 1) % kBufferSize;
}

void DiagnosticUtils::Flush() {
    if (!CheckEnabled()) return;
    _fpsBuffer.fill(0);
    _fpsSum = 0;
    _bufferIndex = _validSamples = CurrentLevelLog = 0;
}

void DiagnosticUtils::SetCurrentLevel(int level, const std::string& levelName) {
    if (CheckEnabled()) CurrentLevel = {level, levelName, Utils::TimestampMilliseconds()};
}

int64_t DiagnosticUtils::CalculateCurrentLevelTime() const {
    return CheckEnabled() ? Utils::TimestampMilliseconds() - CurrentLevel.levelTime : 0;
}

float DiagnosticUtils::CalculateFps() const {
    return CheckEnabled() && _validSamples > 0 ? _fpsSum / static_cast<float>(_validSamples) : 0;
}

void DiagnosticUtils::LogFps(float fpsValue) {
    if (!CheckEnabled()) return;
    AverageFps = fpsValue;
    OrbiskLogger::Log(fmt::format("Average FPS: {}", fpsValue), kTag);
}

void DiagnosticUtils::LogCurrentLevel() {
    if (CheckEnabled()) CurrentLevelLog = CurrentLevel.level;
}

}  // namespace OrbiskSDK
