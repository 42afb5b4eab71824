#pragma once

namespace engine {

/// Notices when drawing keeps taking too long for 60 frames a second, and when there is time to spare again.
class FrameBudget {
public:
    void Record(float drawSeconds) {
        // Going back takes much longer and a wide margin, or the picture would flicker between the two.
        const bool callsForChange = _tight ? drawSeconds < kRelaxed : drawSeconds > kTooLong;
        _evidence = callsForChange ? _evidence + 1 : (_evidence > 0 ? _evidence - 1 : 0);
        if (_evidence < (_tight ? kFramesToRelax : kFramesToTighten)) return;
        _tight = !_tight;
        _evidence = 0;
    }

    bool IsTight() const { return _tight; }

private:
    static constexpr float kTooLong = 0.0145f;
    static constexpr float kRelaxed = 0.007f;
    static constexpr int kFramesToTighten = 20;
    static constexpr int kFramesToRelax = 600;

    bool _tight = false;
    int _evidence = 0;
};

}  // namespace engine
