#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "services_sdk/core/utilities/singleton.h"
#include "services_sdk/core/utilities/utility.h"

namespace OrbiskSDK {

/// The level being played.
struct LevelData {
    int level = -1;
    std::string levelName;
    /// When it began, in Unix milliseconds.
    int64_t levelTime = 0;
};

/// The figures of the diagnostic events: frame rate, memory, and the current level's clock.
class DiagnosticUtils : public Singleton<DiagnosticUtils>, public IUtility {
public:
    LevelData CurrentLevel;
    /// As of the last log, which comes once a minute.
    float AverageFps = 0;
    int MemoryUsage = 0;
    int MemoryUsagePercentage = 0;
    /// The level at the last log.
    int CurrentLevelLog = 0;
    bool IsMemoryUsageEnabled = false;

    bool IsEnabled() const override { return _isEnabled; }
    void SetIsEnabled(bool isEnabled) override { _isEnabled = isEnabled; }
    /// Megabytes.
    int SystemMemorySize() const;

    /// Takes one frame's sample.
    void LogData(int memoryUsage, int memoryUsagePercentage);

    // These only warn while diagnostics are off.
    void Flush();
    void SetCurrentLevel(int level, const std::string& levelName);
    /// Milliseconds since SetCurrentLevel.
    int64_t CalculateCurrentLevelTime() const;
    float CalculateFps() const;
    void LogFps(float fpsValue);
    void LogCurrentLevel();

    void OnFocusChanged(bool /*hasFocus*/) override { CheckEnabled(); }
    void OnPauseChanged(bool /*pauseStatus*/) override {}

private:
    static constexpr int kBufferSize = 60;
    static constexpr float kUpdateInterval = 60;

    bool CheckEnabled() const;
    void AddSample(float fps);

    bool _isEnabled = false;
    std::array<float, kBufferSize> _fpsBuffer{};
    float _lastUpdated = 0;
    int _bufferIndex = 0;
    float _fpsSum = 0;
    int _validSamples = 0;
};

}  // namespace OrbiskSDK
