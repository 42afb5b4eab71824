/*
 * Gives a pooled item its worth, its room in a pile and its scale over repeated uses. The scale
 * recorded at creation is put back on each enable, since Destroy ends a use by shrinking the
 * object to zero. Disabling stops the tweens, so that none of them goes on changing an object that
 * is out of use.
 */
#include "idle/economy/resource_item.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "foundation/pooling/object_pools.h"
#include "idle/economy/currency.h"
#include "idle/economy/resource_item_value_data.h"
#include "presentation/ui/object_toggle_id_container.h"

namespace game {

ResourceItem& ResourceItem::Of(engine::Template& itemTemplate) {
    return *itemTemplate.Prototype().GetComponent<ResourceItem>();
}

int ResourceItem::Value() const { return ResourceItemValueData::GetResourceValue(currency->id, value); }

void ResourceItem::CalculateItemSize() {
    if (!useCustomItemSize) itemSize = model->WorldBounds().Size();
}

void ResourceItem::SetToggle(const std::string& id, bool state) {
    if (!id.empty() && objectToggleIdContainer) objectToggleIdContainer->SetToggle(id, state);
}

void ResourceItem::Destroy(float duration) {
    engine::tween::Scale(GetTransform(), engine::kZero, duration)
        .Ease(engine::Ease::InBack)
        .OnComplete(this, [this, duration] { ObjectPools::DestroyObject(GetObject(), duration, true); });
}

void ResourceItem::OnCreate() { _scale = GetTransform().LocalScale(); }

void ResourceItem::OnEnable() {
    engine::Transform& transform = GetTransform();
    if (!useStaticScale) return transform.SetLocalScale(_scale);
    engine::Transform* parent = transform.Parent();
    // Without a parent the local scale is the world scale, so `staticScale` is set while detached
    // and the parent is put back afterwards.
    transform.SetParent(nullptr);
    transform.SetLocalScale(staticScale);
    transform.SetParent(parent);
}

void ResourceItem::OnDisable() { engine::tween::KillOf(GetTransform()); }

}  // namespace game
