/*
 * Finds or creates the root of the SDK's views and gives it a canvas. Instance caches the root and
 * searches the scene before it copies the template. Creation sets up the canvas, then looks up the
 * splash and offline views among the children. A registered template can later replace the offline
 * view.
 */
#include "services_sdk/ui/orbisk_ui.h"

#include "engine/ui/canvas.h"
#include "engine/world/template.h"
#include "services_sdk/core/utilities/orbisk_logger.h"
#include "services_sdk/ui/offline_view.h"
#include "services_sdk/ui/orbisk_splash_view.h"

namespace OrbiskSDK {

engine::Ref<OrbiskUI> OrbiskUI::Instance() {
    // The search runs again whenever the cached reference is empty.
    if (!_instance) _instance = engine::FindComponent<OrbiskUI>();
    if (_instance) return _instance;
    if (const auto source = engine::Assets::Load<engine::Template>(kTemplateName)) {
        engine::SceneObject& copy = source->Instantiate();
        copy.SetName(kTemplateName);
        _instance = copy.GetComponent<OrbiskUI>();
    }
    return _instance;
}

void OrbiskUI::OnBeforeSceneLoaded() {
    const engine::Ref<OrbiskUI> ui = Instance();
    if (ui && ui->SplashView()) ui->SplashView()->Show();
}

void OrbiskUI::OnCreate() {
    MonoSingleton::OnCreate();
    SetUpCanvas();
    _splashView = GetComponentInChildren<OrbiskSplashView>();
    _offlineView = GetComponentInChildren<OrbiskSDK::OfflineView>();
}

void OrbiskUI::SetUpCanvas() {
    _canvas = GetComponentInChildren<engine::Canvas>();
    // A root without an authored canvas gets one here, with its scaler and raycaster, so the two
    // lookups below find them.
    if (!_canvas) {
        engine::SceneObject& object = GetObject().AddChild("Canvas");
        _canvas = object.AddComponent<engine::Canvas>();
        object.AddComponent<engine::UiScaler>();
        object.AddComponent<engine::UiRaycaster>();
    }
    _scaler = _canvas->GetComponent<engine::UiScaler>();
    _raycaster = _canvas->GetComponent<engine::UiRaycaster>();
    // Set on an authored canvas too, so this value overrides the template's own.
    _canvas->sortingOrder = kSortingOrder;
}

void OrbiskUI::RegisterViews(const std::vector<ViewRegistration>& registrations) {
    for (const ViewRegistration& registration : registrations) {
        if (registration.ViewClassType == typeid(OrbiskSDK::OfflineView))
            RegisterView<OrbiskSDK::OfflineView>(registration);
    }
}

void OrbiskUI::RegisterView(std::type_index viewClass, const ViewRegistration& registration) {
    if (!registration.Template)
        return OrbiskLogger::LogWarning("A view cannot be registered: its template is missing.");
    if (registration.ViewClassType != viewClass) return;

    // The parent is read while the old view still exists, so the new one takes the same place in
    // the hierarchy. With no old view, the root is the parent.
    const engine::Ref<engine::Transform> oldParent = _offlineView ? _offlineView->GetTransform().Parent() : nullptr;
    engine::SceneObject& copy = registration.Template->Instantiate(oldParent ? oldParent.Get() : &GetTransform());
    copy.GetTransform().SetPosition(engine::kZero);

    const engine::Ref<OrbiskSDK::OfflineView> view = copy.GetComponent<OrbiskSDK::OfflineView>();
    if (!view) return;
    // The old view goes only after the copy has proved to carry the component; otherwise it stays
    // in use.
    if (_offlineView) engine::Destroy(_offlineView->GetObject());
    _offlineView = view;
}

}  // namespace OrbiskSDK
