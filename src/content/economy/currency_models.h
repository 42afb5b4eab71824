#pragma once

#include "content/art/mesh_builder.h"

/// One piece of each currency, sized for a character's arms.
namespace content::models {

void Banknotes(MeshBuilder& mesh);
void GoldBar(MeshBuilder& mesh);
void Diamond(MeshBuilder& mesh);
void Key(MeshBuilder& mesh);
void Capsule(MeshBuilder& mesh);
void Dynamite(MeshBuilder& mesh);
void DirtyClothes(MeshBuilder& mesh);
void CleanClothes(MeshBuilder& mesh);
void IronedClothes(MeshBuilder& mesh);

// The canteen. Foods are sized to sit on a tray as well as to be carried in a pile.
void Soup(MeshBuilder& mesh);
void HotDog(MeshBuilder& mesh);
void Apple(MeshBuilder& mesh);
void Sandwich(MeshBuilder& mesh);
/// A diner's tray with an empty plate on it, and the same with a gold-rimmed plate for a gold meal.
void TrayPlate(MeshBuilder& mesh);
void GoldTrayPlate(MeshBuilder& mesh);
/// What a diner leaves at the table: a smeared plate with crumbs, flat enough to stack.
void DirtyPlate(MeshBuilder& mesh);
/// A bowl of gold with a heap of golden food, which shines.
void GoldFood(MeshBuilder& mesh);

/// Where each food stands on a tray plate, from the tray's origin, shown at this share of its own size.
inline constexpr float kTrayFoodScale = 0.6f;
inline constexpr Vector3 kTraySoup{-0.24f, 0.05f, 0.08f};
inline constexpr Vector3 kTrayHotDog{0.06f, 0.065f, -0.09f};
inline constexpr Vector3 kTrayApple{-0.25f, 0.05f, -0.14f};
inline constexpr Vector3 kTraySandwich{0.24f, 0.065f, 0.12f};

// The infirmary: what patients ask for, and the potion that heals them at once.
void Pills(MeshBuilder& mesh);
void Bandage(MeshBuilder& mesh);
void Water(MeshBuilder& mesh);
void Potion(MeshBuilder& mesh);

// The quest mine.
void Ore(MeshBuilder& mesh);

// The gym: what trainees ask for.
void Dumbbell(MeshBuilder& mesh);
void Gloves(MeshBuilder& mesh);

}  // namespace content::models
