#pragma once

namespace engine {

/// Gives up refinements, one at a time, while drawing keeps taking too long for 60 frames a second,
/// and brings them back when there has long been time to spare.
class FrameBudget {
public:
    void Record(float drawSeconds);

    bool AllowsMultisampling() const { return _savings < 1; }
    bool AllowsSoftShadows() const { return _savings < 2; }
    bool AllowsEdgeFilter() const { return _savings < 3; }

private:
    int _savings = 0;
    int _slowFrames = 0;
    int _quickFrames = 0;
};

}  // namespace engine
