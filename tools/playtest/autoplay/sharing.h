#pragma once

#include "activity.h"

namespace playtest {

/// Shares the game once, in a prison after the first night: opens the share panel from the HUD, taps invite and sends
/// on the sheet. Once a share has been paid it leaves the button alone, and the open panel is closed like any other
/// window. Opening waits until no work calls; a share once begun is finished before anything else.
class Sharing : public Activity {
public:
    enum class Part { Start, Finish };

    explicit Sharing(Part part) : _part(part) {}

    std::optional<Move> Consider(const Sight& sight) override;

private:
    Part _part;
    /// The panel was opened to share.
    inline static bool _isSharing = false;
};

}  // namespace playtest
