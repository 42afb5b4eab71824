#pragma once

#include "engine/world/component.h"

namespace engine {
class LayoutGroup;
}

// Components that fit an element to the device and to the banner ad.
namespace game {

/// Lifts its object clear of the banner ad while one is shown.
class BannerActivityPositionSetter : public engine::Component {
public:
    static constexpr float kPhoneRaise = 175;
    static constexpr float kTabletRaise = 215;

    /// The first call takes the object's height for its resting place.
    void LoadData();

private:
    void OnEnable() override;
    void OnDisable() override;
    static float Raise();

    float _defaultY = 0;
    bool _initialized = false;
};

/// Gives its rectangle other measures on tablets.
class TabletScaler : public engine::Component {
public:
    // Authored.
    bool changePos = true;
    engine::Vector3 tabletPos = engine::kZero;  ///< Anchored.
    bool changeScale = true;
    engine::Vector3 tabletScale = engine::kOne;
    bool changeLayoutPadding = false;
    int layoutPadding = 0;  ///< At the top.
    engine::Ref<engine::LayoutGroup> layoutGroup;

private:
    void OnCreate() override;
};

/// Marks a rectangle that is scaled to the screen.
class RectScaleHelper : public engine::Component {};

}  // namespace game
