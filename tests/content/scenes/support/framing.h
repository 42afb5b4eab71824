#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/art/ui_kit.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "foundation/levels/level_references.h"
#include "presentation/levels/player_spawn_point_controller.h"
#include "quests/core/quest_item_canvas.h"
#include "support/hud_cover.h"

/// For the tests of the work rooms: whether the camera keeps the whole room on screen, clear of the interface.
namespace scene_support {

/// Where the player works in a room: each place that he stands at, and the points that must be seen from all of them.
struct Places {
    std::vector<engine::Ref<engine::Transform>> stands;
    std::vector<engine::Vector3> points;

    /// A place to stand at, to be seen itself, and with `height` up to that height above it too.
    void Add(engine::Transform& transform, float height = 0) {
        stands.emplace_back(transform);
        See(transform.Position(), height);
    }

    /// A point to be seen from every place, and with `height` up to that height above it too.
    void See(engine::Vector3 point, float height = 0) {
        points.push_back(point);
        if (height > 0) points.push_back(point + engine::kUp * height);
    }
};

/// Both ends of each quest sign's board in the room, to be seen from every stand, so that its line is read whole.
inline void SeeQuestSigns(Places& places) {
    for (const auto& sign : engine::FindComponents<game::CustomerQuestCanvas>(engine::Inactive::Include)) {
        const engine::Transform& board = sign->questHolder->GetTransform();
        const engine::Rect rect = sign->questHolder->GetComponent<engine::UiRect>()->LocalRect();
        for (const float end : {rect.min.x, rect.max.x}) places.See(board.TransformPoint({end, 0, 0}));
    }
}

/// The sign over the room's way out, from its foot to its top, to be seen from every stand.
inline void SeeExitSign(Places& places) {
    const engine::Ref<engine::SceneObject> sign = engine::SceneObject::Find("ExitSign");
    if (!sign) return;
    const engine::Transform& transform = sign->GetTransform();
    for (const float height : {-0.45f, 0.0f, 0.45f}) places.See(transform.Position() + transform.Up() * height);
}

/// How tall, in pixels, a line of body text on the room's quest sign shows under the camera as it stands now.
inline float QuestSignLinePixels() {
    const auto sign = engine::FindComponent<game::CustomerQuestCanvas>(engine::Inactive::Include);
    const engine::Transform& text = sign->questText->GetTransform();
    const engine::Camera& camera = *engine::Camera::Main();
    const engine::Vector3 foot = camera.WorldToScreenPoint(text.TransformPoint({0, 0, 0}));
    const engine::Vector3 top = camera.WorldToScreenPoint(text.TransformPoint({0, content::kit::kBody, 0}));
    return engine::Length(engine::Vector2(top.x - foot.x, top.y - foot.y));
}

/// Whether `point` is on screen and clear of `cover`, with `margin` of the screen's width and height around it.
inline bool IsClear(const engine::Camera& camera, engine::Vector3 point, const std::vector<engine::Rect>& cover,
                    engine::Vector2 margin) {
    if (margin == engine::Vector2(0)) return support::IsInTheOpen(camera, point, cover);
    const engine::Vector3 seen = camera.WorldToViewportPoint(point);
    const engine::Rect around{engine::Vector2(seen.x, seen.y) - margin, engine::Vector2(seen.x, seen.y) + margin};
    if (seen.z <= 0 || around.min.x <= 0 || around.min.y <= 0 || around.max.x >= 1 || around.max.y >= 1) return false;
    return std::ranges::none_of(cover, [&](const engine::Rect& part) { return support::Overlap(around, part); });
}

/// Each screen that the game must fit, from the usual phone to tall ones, one of them narrower, and a tablet.
inline constexpr std::pair<int, int> kScreens[] = {{540, 960}, {450, 1050}, {540, 1260}, {768, 1024}};

/// Stands the player at each of the stands of `places` in turn on each of `kScreens`, lets the camera follow him with
/// `settle`, and lists what is then hidden: off screen or under the interface's bars, buttons and banner. That is the
/// player himself, at his feet and at `head` above them, and any of the points. With `clearance`, in pixels of the
/// usual screen, as much room around each must be clear too.
inline std::vector<std::string> HiddenFromEveryStand(const Places& places, engine::Vector3 head,
                                                     const std::function<void()>& settle, float clearance = 0) {
    std::vector<std::string> hidden;
    for (const auto& [width, height] : kScreens) {
        engine::Screen::SetSize(width, height);
        const float pixels = clearance * std::min(width / 540.0f, height / 960.0f);
        const engine::Vector2 margin(pixels / static_cast<float>(width), pixels / static_cast<float>(height));
        for (const auto& standing : places.stands) {
            game::PlayerSpawnPointController::WarpPlayer(standing->Position());
            settle();
            const engine::Camera& camera = *engine::Camera::Main();
            const std::vector<engine::Rect> cover = support::HudCover();
            const std::string where = fmt::format("{}x{} from {}", width, height, standing->GetObject().Path());
            const engine::Vector3 player = game::LevelReferences::Instance()->playerTransform->Position();
            for (const engine::Vector3& part : {player, player + head}) {
                if (!IsClear(camera, part, cover, margin)) hidden.push_back("the player, " + where);
            }
            for (const engine::Vector3& point : places.points) {
                if (!IsClear(camera, point, cover, margin))
                    hidden.push_back(fmt::format("({:.1f}, {:.1f}, {:.1f}), {}", point.x, point.y, point.z, where));
            }
        }
    }
    engine::Screen::SetSize(540, 960);
    return hidden;
}

}  // namespace scene_support
