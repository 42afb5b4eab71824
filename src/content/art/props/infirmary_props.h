#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/render/mesh.h"

/// The infirmary: the ward's beds and what stands by them, the supplies that patients ask for, the waiting row and the
/// dressing of the walls. Each stands on its origin with its front (the side that people use) to +Z, unless it says
/// otherwise.
namespace content::props {

// The beds. A bed lies along Z with its head against the wall at -Z; patients lie on their backs on it.
inline constexpr engine::Vector3 kBedSize{1.0f, 0.45f, 2.1f};
/// The height of the sheet that a patient lies on.
inline constexpr float kBedTop = kBedSize.y;
/// Where a patient's lying clip puts its root, facing +Z: the middle of the body, with the head on the pillow.
inline constexpr engine::Vector3 kBedLiePoint{0, kBedTop, -0.08f};
/// Where a doctor stands to heal, on the patient's right (+X) and left, facing the bed.
inline constexpr std::array<engine::Vector3, 2> kBedWorkerPoints{{{0.95f, 0, -0.05f}, {-0.95f, 0, -0.05f}}};
inline constexpr std::array<float, 2> kBedWorkerYaws{-90, 90};
/// Just beside the bed on each side, where a patient gets off it.
inline constexpr std::array<engine::Vector3, 2> kBedSidePoints{{{0.85f, 0, 0.45f}, {-0.85f, 0, 0.45f}}};
/// The mouth of a lying patient, and the way that a patient who is sick leans to: for the vomit bursts.
inline constexpr engine::Vector3 kBedVomitPoint{0.32f, kBedTop + 0.3f, -0.62f};
inline constexpr float kBedVomitYaw = 75;
/// The frame, mattress, clean sheet and pillow.
engine::MeshPtr InfirmaryBed();
/// Stains, a crumpled blanket and a puddle at the side: shown over the bed while it is dirty.
engine::MeshPtr BedDirt();
/// A rail on posts behind the head of a bed and over its sides, with the curtains drawn back to the head.
engine::MeshPtr BedCurtains();
/// A drip on a wheeled stand, for the head of a bed, its tube reaching towards -X.
engine::MeshPtr DripStand();
/// A monitor on a trolley that draws a heartbeat, for the other side of a bed.
engine::MeshPtr HeartMonitor();
/// A red cross in a white bubble that floats over a bed whose patient waits for a doctor. It stands on its origin
/// and is 0.6 tall.
engine::MeshPtr DoctorCallMark();

// The supplies. Each is a counter from which the player takes one kind of item; the items are piled on its spot.
inline constexpr engine::Vector3 kSupplySize{1.3f, 0.9f, 0.8f};
inline constexpr engine::Vector3 kSupplySpot{0, kSupplySize.y, 0.08f};
/// Apothecary drawers with a big pill bottle on top.
engine::MeshPtr PillCabinet();
/// A trolley stacked with rolls of bandage.
engine::MeshPtr BandageTrolley();
/// A water cooler on a table of bottles.
engine::MeshPtr WaterCooler();
/// Shelves of bottles, jars and boxes behind glass.
engine::MeshPtr MedicineShelf();
inline constexpr engine::Vector3 kMedicineShelfSize{1.5f, 2.0f, 0.45f};

// Waiting and clearing up.
/// A row of plastic chairs on one beam, along X and centred on the origin.
engine::MeshPtr WaitingChairs(int count);
inline constexpr float kWaitingChairPitch = 0.85f;
/// Sitting clips rest on a seat of this height.
inline constexpr float kWaitingSeatHeight = 0.35f;
/// Below the middle of a seat of the row, where a sitting patient's root goes.
engine::Vector3 WaitingSeat(int count, int index);
/// A yellow bin for clinical waste, with a pedal and a lid that stands open.
engine::MeshPtr ClinicalBin();
inline constexpr engine::Vector3 kClinicalBinMouth{0, 0.85f, 0};

// Dressing for the walls. Each lies flat against a wall at z = 0 and faces +Z; its lowest edge is at y = 0.
/// A lit sign with a red cross.
engine::MeshPtr RedCrossSign();
/// A white cabinet with a red cross on its doors.
engine::MeshPtr WallCabinet();
/// Letters that shrink row by row.
engine::MeshPtr EyeChart();
/// A light box with an x-ray of a chest on it.
engine::MeshPtr XRayBox();

/// A folding screen of three cloth panels, standing on the floor.
engine::MeshPtr FoldingScreen();

}  // namespace content::props
