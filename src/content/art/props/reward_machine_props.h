#pragma once

#include "engine/math/color.h"
#include "engine/render/mesh.h"

/// Machines that a reward hands the player for a while. Each stands on its origin with its front to +Z.
namespace content::props {

/// A round cleaning robot: a low white disc with a teal bumper, a dome with a glowing eye, and two side brushes.
engine::MeshPtr CleaningRobot();
/// One of its side brushes, which spins about Y.
engine::MeshPtr RobotSideBrush();
/// A washing machine of gold, with a crown on top and the laundry's porthole; its door and load are the washer's.
engine::MeshPtr GoldWasherBody();
/// A round pad, rimmed in a lighter shade, that an offered machine stands on.
engine::MeshPtr OfferPad(engine::Color color);

}  // namespace content::props
