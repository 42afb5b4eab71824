#pragma once

#include "content/art/palette.h"
#include "engine/render/mesh.h"

/// The infirmary's furniture. Each stands on its origin and faces +Z, towards the level's camera.
namespace content::ward {

/// A steel bed whose head is at -Z, its mattress's top at the height of the plan's bed size.
engine::MeshPtr HospitalBed();
/// A rumpled blanket over the lower half of the mattress, shown while nobody lies on it.
engine::MeshPtr MadeBlanket();
/// Stains and a soiled sheet that lie on the mattress.
engine::MeshPtr BedDirt();
/// A small steel trolley at a bed's foot, whose top is where the patient's things are left.
engine::MeshPtr BedsideTrolley();
inline constexpr float kTrolleyTop = 0.78f;

/// A stand with a bag of saline and its line.
engine::MeshPtr Drip();
/// A rail on two posts along Z with a curtain half drawn along it.
engine::MeshPtr CurtainScreen(float length);
/// A glass-fronted cabinet of medicines.
engine::MeshPtr MedicineCabinet();
/// Shelves of a single medicine, backed against the wall at -Z.
engine::MeshPtr SupplyShelf(engine::Color label);
engine::MeshPtr DoctorsDesk();
engine::MeshPtr Scales();
engine::MeshPtr PottedPlant();
/// A plastic chair, facing +Z.
engine::MeshPtr WaitingChair(engine::Color color);
/// A padded armchair with a gold trim, facing +Z.
engine::MeshPtr Armchair(engine::Color color);
engine::MeshPtr WardCross();
engine::MeshPtr EyeChart();
engine::MeshPtr NoticeBoard();

/// The bottle that a patient drinks from, held at its neck.
engine::MeshPtr PotionBottle();

}  // namespace content::ward
