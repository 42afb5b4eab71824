#pragma once

namespace platform {
class StoreSheet;
}

namespace content {

/// The look of the stand-in store's purchase sheet: it says plainly that it takes no money.
void BuildStoreSheet(platform::StoreSheet& sheet);

}  // namespace content
