/*
 * Moves an object up while a banner ad is active, and gives tablets their own position, scale and
 * top padding. The banner part works its height out again when it is enabled and at each banner
 * change until it is disabled; the tablet part applies its values once, at creation.
 */
#include "presentation/widgets/screen_adapters.h"

#include "engine/ui/layout.h"
#include "engine/world/scene_object.h"
#include "foundation/extensions/device_type_checker.h"
#include "foundation/extensions/vector_extensions.h"
#include "platform/ads/ad_mediation.h"
#include "shop/ads/ads_manager.h"

namespace game {

void BannerActivityPositionSetter::OnEnable() {
    LoadData();
    AdsManager::OnBannerStateChanged.Add(this, &BannerActivityPositionSetter::LoadData);
}

void BannerActivityPositionSetter::OnDisable() {
    AdsManager::OnBannerStateChanged.Remove(this, &BannerActivityPositionSetter::LoadData);
}

void BannerActivityPositionSetter::LoadData() {
    const engine::Vector3 position = GetTransform().LocalPosition();
    // Later calls must not take the raised height for the base. From a resting height of 100 on a
    // phone, the object goes to 275 with the banner and back to 100 without it.
    if (!std::exchange(_initialized, true)) _defaultY = position.y;

    GetTransform().SetLocalPosition(VectorExtensions::WithY(position, _defaultY + Raise()));
}

float BannerActivityPositionSetter::Raise() {
    if (!AdsManager::IsBannerActive()) return 0;
    return platform::AdMediation::Get().IsTablet() ? kTabletRaise : kPhoneRaise;
}

void TabletScaler::OnCreate() {
    if (!DeviceTypeChecker::IsTablet()) return;

    if (changePos) GetComponent<engine::UiRect>()->SetAnchoredPosition(engine::Vector2(tabletPos));
    if (changeScale) GetTransform().SetLocalScale(tabletScale);
    if (changeLayoutPadding) layoutGroup->padding.top = layoutPadding;
}

}  // namespace game
