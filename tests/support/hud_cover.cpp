/*
 * Measures what the interface covers on screen and tests points and rectangles against it.
 * HudCover collects rectangles in shares of the screen, from 0 to 1, and IsInTheOpen compares them
 * with a world point's viewport position, which uses the same scale. CoverAt and ScreenRectOf work
 * in pixels, so their values must not be mixed with those shares. Panels, offers and columns are
 * recognised by object name, so a renamed one drops out of the cover.
 */
#include "support/hud_cover.h"

#include <algorithm>
#include <set>
#include <string>

#include "content/screens/regions.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/transform.h"

namespace support {
namespace {

/// Where each of these shows, it stays for the whole of a day's work.
const std::set<std::string, std::less<>> kPanels{"Currencies",    "SettingsButton", "Experience",
                                                 "LevelCurrency", "DayPanel",       "QuestCard"};
/// These come and go at any moment of the day: they count while their region is there, shown or not.
const std::set<std::string, std::less<>> kOffers{"SkipQuest"};
/// Only the buttons that they show cover anything, and they close up when one goes.
const std::set<std::string, std::less<>> kColumns{"Features", "LevelFeatures"};

engine::Rect ScreenShareOf(const engine::UiRect& rect, const engine::Canvas& canvas) {
    const engine::Rect local = rect.LocalRect();
    const engine::Transform& transform = rect.GetTransform();
    const engine::Vector2 screen(engine::Screen::Width(), engine::Screen::Height());
    // The box starts inside out, so the first corner sets both ends. All four corners are taken,
    // which keeps the box right for a turned element too.
    engine::Rect share{engine::Vector2(1e9f), engine::Vector2(-1e9f)};
    for (const engine::Vector2& corner :
         {local.min, local.max, {local.min.x, local.max.y}, {local.max.x, local.min.y}}) {
        // Divides pixels by the screen size on each axis: on a screen of 1000 by 2000, the point
        // (250, 500) becomes (0.25, 0.25).
        const engine::Vector2 point = canvas.WorldToScreen(transform.TransformPoint({corner, 0})) / screen;
        share.min = glm::min(share.min, point);
        share.max = glm::max(share.max, point);
    }
    return share;
}

/// Hidden, it still counts when `hiddenToo`, as long as the canvas that it lies on is shown.
void AddIfShown(const engine::UiRect& rect, std::vector<engine::Rect>& cover, bool hiddenToo = false) {
    const engine::Ref<engine::Canvas> canvas = engine::Canvas::Of(rect.GetTransform());
    // Canvases in world space are part of the scene rather than laid over it, so they add no
    // cover.
    if (!canvas || !canvas->GetObject().ActiveInHierarchy() || canvas->Space() == engine::CanvasSpace::World) return;
    if (hiddenToo || rect.GetObject().ActiveInHierarchy()) cover.push_back(ScreenShareOf(rect, *canvas));
}

}  // namespace

std::vector<engine::Rect> HudCover() {
    std::vector<engine::Rect> cover;
    float banner = 0;
    // Inactive rects are included because a hidden offer still counts; AddIfShown and the column
    // test below drop the other hidden ones.
    for (const auto& rect : engine::FindComponents<engine::UiRect>(engine::Inactive::Include)) {
        const std::string& name = rect->GetObject().Name();
        if (kPanels.contains(name)) AddIfShown(*rect, cover);
        if (kOffers.contains(name)) AddIfShown(*rect, cover, true);
        if (!kColumns.contains(name) || !rect->GetObject().ActiveInHierarchy()) continue;
        for (const engine::Transform* button : rect->GetTransform().Children()) {
            if (const engine::UiRect* each = engine::UiRect::Of(button)) AddIfShown(*each, cover);
        }
        // The banner's height is in canvas units, and the scale factor turns it into pixels: 100
        // units at a scale of 2 are 200 pixels, a tenth of a screen 2000 high. The largest value
        // wins if the columns lie on different canvases.
        if (const engine::Ref<engine::Canvas> canvas = engine::Canvas::Of(rect->GetTransform()))
            banner = std::max(banner, content::regions::kBanner.size.y * canvas->ScaleFactor());
    }
    // With no column shown the strip has no height, and IsInTheOpen already rejects points at y 0.
    cover.push_back({{0, 0}, {1, banner / static_cast<float>(engine::Screen::Height())}});
    return cover;
}

engine::Ref<engine::Graphic> CoverAt(engine::Vector2 screenPoint) {
    engine::Ref<engine::Graphic> cover;
    for (const auto& canvas : engine::FindComponents<engine::Canvas>()) {
        const std::optional<engine::Vector3> point = canvas->ScreenToWorld(screenPoint);
        if (!point) continue;
        canvas->ForEachGraphic([&](engine::Graphic& graphic, const engine::UiContext& context) {
            // Both alphas count: a graphic at 0.5 under a tint of 0.1 comes to 0.05 and is passed
            // over.
            if (graphic.Alpha() * context.tint.a < 0.1f) return;
            const engine::Vector3 local = graphic.GetTransform().InverseTransformPoint(*point);
            // Each hit replaces the one before, so where graphics overlap the last one visited is
            // returned.
            if (graphic.GetRect().LocalRect().Contains(local)) cover = graphic;
        });
    }
    return cover;
}

bool IsInTheOpen(const engine::Camera& camera, engine::Vector3 point, const std::vector<engine::Rect>& cover) {
    const engine::Vector3 seen = camera.WorldToViewportPoint(point);
    const engine::Vector2 share(seen.x, seen.y);
    // A point behind the camera can still project between 0 and 1, so its depth is checked as
    // well.
    if (seen.z <= 0 || share.x <= 0 || share.x >= 1 || share.y <= 0 || share.y >= 1) return false;
    return std::none_of(cover.begin(), cover.end(), [&](const engine::Rect& rect) { return rect.Contains(share); });
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

engine::Rect ScreenRectOf(const engine::UiRect& rect) {
    const engine::Canvas& canvas = *engine::Canvas::Of(rect.GetTransform());
    const engine::Rect local = rect.LocalRect();
    engine::Rect screen{engine::Vector2(1e9f), engine::Vector2(-1e9f)};
    // Two opposite corners are enough for an element that is not turned on screen; min and max put
    // them in order if it is mirrored.
    for (const engine::Vector2& corner : {local.min, local.max}) {
        const engine::Vector2 point = canvas.WorldToScreen(rect.GetTransform().TransformPoint({corner, 0}));
        screen.min = glm::min(screen.min, point);
        screen.max = glm::max(screen.max, point);
    }
    return screen;
}

engine::Ref<engine::Transform> FindBelow(const engine::Transform& root, std::string_view name) {
    // The root is tested before its children, so a match higher up a branch hides one below it.
    if (root.GetObject().Name() == name) return const_cast<engine::Transform&>(root);
    for (const engine::Transform* child : root.Children()) {
        if (const auto found = FindBelow(*child, name)) return found;
    }
    return {};
}

}  // namespace support
