#pragma once

namespace platform {
class ShareSheetView;
}

namespace content {

/// The look of the stand-in share sheet: the message as it would go out, and a send and a cancel button.
void BuildShareSheet(platform::ShareSheetView& sheet);

}  // namespace content
