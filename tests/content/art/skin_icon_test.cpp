/*
 * Compares the cowboy's picture in the skin shop with the hat mesh itself. The test builds the
 * shop screen, finds the card by its item's id, and takes the sprite of the last image under that
 * card's portrait. The sprite's pixels are then counted by hue against the hat's first vertex
 * colour, so a hat recoloured in the mesh but not in the picture shows up as too small a share.
 */
#include "content/art/character/costumes.h"
#include "content/characters/skins.h"
#include "content/screens/skin_shop.h"
#include "engine/render/color32.h"
#include "engine/render/mesh.h"
#include "engine/ui/image.h"
#include "shop/skins/skin_product.h"
#include "support/shop_test.h"

namespace content {
namespace {

/// The share of the picture's drawn pixels that are of `color`'s hue, however light or dark.
float ShareOfHue(const engine::Sprite& sprite, engine::Color color) {
    const auto ratio = [](float part, float whole) { return whole > 0 ? part / whole : 0.0f; };
    int drawn = 0, matching = 0;
    for (int y = static_cast<int>(sprite.rect.min.y); y < static_cast<int>(sprite.rect.max.y); ++y) {
        for (int x = static_cast<int>(sprite.rect.min.x); x < static_cast<int>(sprite.rect.max.x); ++x) {
            const engine::Color32 pixel = sprite.texture->Pixel(x, y);
            if (pixel.a < 200) continue;
            ++drawn;
            const float r = pixel.r, g = pixel.g, b = pixel.b;
            // Dividing green and blue by red cancels the shading: 200, 120, 60 and its darker half
            // 100, 60, 30 both give 0.6 and 0.3. Pixels with little red are left out, since a step
            // of one in a channel moves their ratios too far.
            matching += r > 90 && std::abs(ratio(g, r) - ratio(color.g, color.r)) < 0.12f &&
                        std::abs(ratio(b, r) - ratio(color.b, color.r)) < 0.12f;
        }
    }
    // A picture with nothing drawn scores 0, which fails the test instead of dividing by zero.
    return drawn ? static_cast<float>(matching) / static_cast<float>(drawn) : 0.0f;
}

class SkinIconTest : public support::ShopTest {};

// The cowboy's card shows him in the hat that the model wears, of its colour.
TEST_F(SkinIconTest, TheCowboysCardShowsTheModelsHatColour) {
    Build("Skins",
          [](engine::SceneObject& root) { AddSkinShop(root, kit::ScreenCanvas(root.AddChild("Popups"), 20)); });
    Step(2);
    engine::Ref<engine::Transform> portrait;
    for (const auto& card : engine::FindComponents<game::SkinProduct>(engine::Inactive::Include)) {
        if (card->item->customId == skins::kCowboy) portrait = card->GetTransform().Find("Portrait");
    }
    ASSERT_TRUE(portrait);
    const auto picture = portrait->GetObject().GetComponentsInChildren<engine::Image>(engine::Inactive::Include);
    ASSERT_FALSE(picture.empty());
    ASSERT_TRUE(picture.back()->GetSprite());

    const engine::MeshPtr hat = CowboyHatMesh();
    ASSERT_FALSE(hat->colors.empty());
    EXPECT_GT(ShareOfHue(*picture.back()->GetSprite(), hat->colors.front()), 0.15f);
}

}  // namespace
}  // namespace content
