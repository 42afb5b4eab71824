#pragma once

#include <typeindex>
#include <vector>

#include "services_sdk/core/utilities/mono_singleton.h"

namespace engine {
class Canvas;
class UiRaycaster;
class UiScaler;
}  // namespace engine

namespace OrbiskSDK {

class OfflineView;
class OrbiskSplashView;

/// A template that replaces one of the SDK's views.
struct ViewRegistration {
    std::type_index ViewClassType = typeid(void);
    engine::Ref<engine::Template> Template;
};

/// The root of the SDK's own views, on a canvas that covers the game's.
class OrbiskUI : public MonoSingleton<OrbiskUI> {
public:
    static constexpr char kTemplateName[] = "OrbiskUI";
    static constexpr int kSortingOrder = 1000;

    /// The one in the scene, or else a copy of the template. Empty when the game has neither.
    static engine::Ref<OrbiskUI> Instance();
    /// Runs before the first scene, and shows the splash.
    static void OnBeforeSceneLoaded();

    /// Empty once the splash is over.
    engine::Ref<OrbiskSplashView> SplashView() const { return _splashView; }
    engine::Ref<OrbiskSDK::OfflineView> OfflineView() const { return _offlineView; }

    /// Only the offline view can be replaced; other registrations are ignored.
    void RegisterViews(const std::vector<ViewRegistration>& registrations);
    template <class T>
    void RegisterView(const ViewRegistration& registration) {
        RegisterView(typeid(T), registration);
    }

private:
    void OnCreate() override;

    void SetUpCanvas();
    void RegisterView(std::type_index viewClass, const ViewRegistration& registration);

    inline static engine::Ref<OrbiskUI> _instance;

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::UiScaler> _scaler;
    engine::Ref<engine::UiRaycaster> _raycaster;
    engine::Ref<OrbiskSplashView> _splashView;
    engine::Ref<OrbiskSDK::OfflineView> _offlineView;
};

}  // namespace OrbiskSDK
