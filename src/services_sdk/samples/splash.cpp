/*
 * Starts the SDK and loads the next scene by index when the ready event arrives.
 */
#include "services_sdk/samples/splash.h"

#include "engine/world/scene.h"
#include "services_sdk/core/orbisk.h"
#include "services_sdk/core/utilities/orbisk_callbacks.h"

namespace OrbiskSDK::Samples::Scripts {

void Splash::OnStart() {
    // Subscribed first, in case Initialize raises the event before it returns.
    OrbiskCallbacks::OnSDKInitialized.Add(this, &Splash::OnSdkInitialized);
    Orbisk::Initialize();
}

void Splash::OnSdkInitialized() {
    engine::Scenes::Load(kNextSceneIndex);
    // The event is static and outlives this scene, so the handler takes itself off it.
    OrbiskCallbacks::OnSDKInitialized.Remove(this, &Splash::OnSdkInitialized);
}

}  // namespace OrbiskSDK::Samples::Scripts
