/*
 * Holds the tuning values for blocks, mining and ladders as plain structs with in-class defaults.
 * GameSettings keeps them as members, and their Fields methods expose them by name for loading.
 * Code then reads the members directly, apart from the mining layers, which are chosen through a
 * lookup. Defaults of zero or an empty list mark values that the data is expected to supply.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/tween/ease.h"
#include "engine/world/layers.h"

namespace engine {
// Used only by reference here, so a declaration is enough and users of the settings need not
// include the JSON header.
class FieldList;
}

namespace game {

enum class BlockShakeType { Damaged, FirstNonDamaged };

/// How blocks shake, crack and burst.
struct BlockSettings {
    // GameSettings holds two sets of this type. A default changed here therefore changes both,
    // wherever the data does not set its own value.
    engine::Ease destroyEase = engine::Ease::InBack;
    engine::Vector2 destroyDelayRandom{0.6f, 2};
    float destroyDuration = 0.35f;
    float scaleDuration = 0.35f;
    engine::Ease scaleEase = engine::Ease::OutQuad;
    float explosionForce = 200;
    float firstSmallScale = 0.5f;
    float firstSmallDuration = 0.25f;
    float scale = 0.8f;
    float shakeDuration = 0.5f;
    float shakeStrength = 0.05f;
    int shakeVibrato = 10;
    int minAmount = 2;
    int decreaseAmount = 1;
    float resetDuration = 0.4f;
    bool addComponents = true;
    bool clear = true;
    int shatterAmount = 15;
    int shatterAmountOld = 24;
    int shatterGroup = 4;
    int relativeSize = 10;
    float absoluteSize = 2;
    float strength = 0.5f;
    engine::Ease scaleTweenEase = engine::Ease::OutQuad;
    float scaleTweenDuration = 0.5f;
    bool startWithInstantHit = true;
    BlockShakeType shakeType = BlockShakeType::Damaged;
    float bounceDuration = 0.4f;
    float bounceValue = 0.1f;
    engine::Vector3 hitOffset{0, 0, 1};

    void Fields(engine::FieldList& f);
};

/// The layers that the player's body passes through in one way of moving.
struct MiningSetting {
    // A label only as far as Setting() is concerned, which goes by position in the list.
    std::string id;
    engine::LayerMask excludeLayers;

    void Fields(engine::FieldList& f);
};

struct MiningSettings {
    int experienceReward = 0;
    float staminaIncreaseDelay = 3;
    float caughtAnimationDistance = 15;
    float cameraChangeDuration = 0.4f;
    float snapDuration = 0.8f;
    float capsuleHeight = 1.5f;
    float capsuleRadius = 1.1f;
    float mineActionQueue = 0.25f;
    float minimumUpDistance = 1;
    float upDelay = 0.1f;
    engine::Ease snapEase = engine::Ease::OutQuad;
    engine::Quaternion lightRotation{0, 0, 0, 0};
    /// Exactly two: for digging, then for walking.
    std::vector<MiningSetting> miningSettings;

    // True takes entry 0, for digging, and false takes entry 1, for walking. The list starts
    // empty, and at() throws std::out_of_range when the entry is missing, so the settings must be
    // filled before this is called. The result is a copy: changing it leaves the settings as they
    // were.
    MiningSetting Setting(bool state) const { return miningSettings.at(state ? 0 : 1); }
    void Fields(engine::FieldList& f);
};

/// The player's jump onto a ladder.
struct LadderJumpRaycastData {
    int maximumAmount = 0;
    float jumpSpeed = 0;
    float rotateSpeed = 0;
    float distance = 0;
    float duration = 0;
    float ladderCountDurationIncrease = 0;
    float delay = 0;
    float rotateDelay = 0;
    float power = 0;
    float ladderCountPowerIncrease = 0;
    engine::LayerMask layerMask;
    engine::Ease ease = engine::Ease::OutQuad;
    engine::Vector3 direction{0, 0, 0};

    void Fields(engine::FieldList& f);
};

/// One end of a ladder, and the joystick positions that take the player onto it there.
struct LadderPositionGroup {
    std::string id;
    // At 4 the limit lies 2 units away: a player at 1.5 units gives 2.25 and is inside, one at 2.5
    // gives 6.25 and is outside.
    float distanceActivation = 0;  // Compared with a squared distance.
    float verticalMin = 0;
    float verticalMax = 0;
    float horizontalMin = 0;
    float horizontalMax = 0;
    float offsetY = 0;
    engine::Vector3 climbOffset{0, 0, 0};

    void Fields(engine::FieldList& f);
};

/// A sphere that feels for blocks in a climber's way.
struct LadderObstacleCheckData {
    engine::LayerMask layerMask;
    float sphereY = 0;
    float sphereRadius = 0;
    engine::Color gizmosColor = engine::kClear;

    void Fields(engine::FieldList& f);
};

struct LadderSettings {
    float upOffset = -0.5f;
    float snapDuration = 0.25f;
    float scaleDuration = 0.15f;
    float joystickDeadZone = 0.2f;
    float reachDuration = 0.15f;
    engine::Vector3 positionOffset{0, 0, 0};
    engine::Vector3 rotate{0, 0, 0};
    LadderJumpRaycastData ladderJumpRaycastData;
    // Empty until filled, unlike the single structs around it, which exist from the start with
    // their defaults.
    std::vector<LadderPositionGroup> ladderPositionGroups;
    LadderObstacleCheckData ladderObstacleAutoUp;
    LadderObstacleCheckData ladderObstacleUp;
    LadderObstacleCheckData ladderObstacleDown;

    void Fields(engine::FieldList& f);
};

}  // namespace game
