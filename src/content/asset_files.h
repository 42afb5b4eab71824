#pragma once

namespace content {

/// Reads every file of assets/ that the scenes are built from, so that a bad one stops the start and does not leave
/// some level half built later. Throws, naming the file and the member at fault.
void CheckAssetFiles();

}  // namespace content
