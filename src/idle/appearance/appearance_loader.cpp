/*
 * Builds a dressed model under a parent and starts its themed skin. GetAppearance dresses first
 * because LoadIAPSkin may ask for the body type, which is known only from the parts that dressing
 * kept.
 */
#include "idle/appearance/appearance_loader.h"

#include "engine/engine.h"
#include "idle/appearance/appearance_attribute_group.h"
#include "idle/appearance/character_customization.h"
#include "shop/skins/skin_controller.h"

namespace game {

CharacterCustomization& AppearanceLoader::GetAppearance(const AppearanceAttributeGroup& group,
                                                        engine::Transform* parent, SquidSkinProperty property) {
    CharacterCustomization& model = group.GetCustomCustomization();
    model.GetTransform().SetParent(parent);
    // Set after the parent, as the pose is local to it.
    model.GetTransform().SetLocalPose(engine::kZero, engine::kIdentity, engine::kOne);
    LoadIAPSkin(model, property);
    return model;
}

void AppearanceLoader::LoadIAPSkin(CharacterCustomization& model, SquidSkinProperty property) {
    const auto skin = model.skinController.As<IAPSkinController>();
    if (!skin) return;

    switch (property) {
        case SquidSkinProperty::None: break;
        case SquidSkinProperty::Custom:
            // A model that kept no body part gets no Init call here.
            if (std::string bodyType; model.GetBodyType(bodyType)) skin->Init(bodyType);
            break;
        case SquidSkinProperty::Man: skin->Init("squid_man"); break;
        case SquidSkinProperty::Woman: skin->Init("squid_woman"); break;
    }
}

}  // namespace game
