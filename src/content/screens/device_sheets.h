#pragma once

namespace platform {
class ShareSheetView;
class StoreSheet;
}  // namespace platform

namespace content {

/// The look of the stand-in share sheet: the message as it would go out, and a send and a cancel button.
void BuildShareSheet(platform::ShareSheetView& sheet);

/// The look of the stand-in store's purchase sheet: it says plainly that it takes no money.
void BuildStoreSheet(platform::StoreSheet& sheet);

}  // namespace content
