#pragma once

namespace content {

/// Gives the current world the services SDK's settings and views, and has its adapters load before the first scene.
void InstallServices();

}  // namespace content
