#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "content/art/props/cell_props.h"
#include "content/scenes/dig.h"
#include "content/scenes/prison/floor_plan.h"
#include "content/scenes/prison/prison_layout.h"
#include "content/scenes/support/framing.h"
#include "content/screens/sorting.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "firstplay/onboarding/onboarding.h"
#include "firstplay/onboarding/onboarding_cam_controller.h"
#include "firstplay/tutorials/on_boarding_save_helper.h"
#include "firstplay/tutorials/quest_camera_show_handler.h"
#include "presentation/levels/player_spawn_point_controller.h"
#include "quests/mop/mop_area.h"
#include "quests/mop/mop_machine.h"
#include "support/dig_site_test.h"
#include "support/quest_test.h"

namespace game {
namespace {

namespace plan = content::plan;
using engine::Vector3;

constexpr Vector3 kChest{0, 1.2f, 0}, kHead{0, 1.8f, 0};

/// The first prison on each screen that the game must fit: the cell, the yard and the mine seen as widely as on the
/// usual phone, clear of the interface.
class PrisonFramingTest : public support::DigSiteTest {
protected:
    void Settle() { RunFor(1.5f); }

    static engine::Ref<engine::Transform> Stand(Vector3 at) {
        engine::Transform& stand = engine::SceneObject::Create("Stand").GetTransform();
        stand.SetPosition(at);
        return stand;
    }
};

// Wherever he stands in his cell, the player sees all that is in it, from wall to wall: what he can use, the mouth of
// his shaft and the door.
TEST_F(PrisonFramingTest, TheCellIsSeenWholeFromEveryPlaceInIt) {
    const plan::Cell cell = plan::CellAt(0);
    scene_support::Places places;
    for (const Vector3& at : {cell.spawn.position, cell.doorSnap, cell.center + Vector3(-1.8f, 0, 1.4f)})
        places.stands.push_back(Stand(at));
    for (const plan::Furniture& piece : cell.furniture) places.See(piece.place.position, kChest.y);
    // Along the bars, a step in from either wall.
    for (const float x : {cell.roomTrigger.min.x + 0.6f, cell.roomTrigger.max.x - 0.6f})
        places.See({x, 0, cell.roomTrigger.max.z});
    places.See(cell.miningPoint, kChest.y);
    places.See(cell.door, kChest.y);

    EXPECT_THAT(scene_support::HiddenFromEveryStand(places, kHead,
                                                    [this] {
                                                        Settle();
                                                        ASSERT_EQ(Player().PlayerRoomState(), RoomPartType::Room);
                                                    }),
                testing::IsEmpty());
}

// In the yard the camera follows the player and shows as much to either side of him as the usual phone does: at the
// doors of the work rooms, on the mop's floor and at the escape door.
TEST_F(PrisonFramingTest, TheYardIsSeenAsFarToEitherSideOfThePlayer) {
    std::vector<Vector3> stands{plan::ZoneCenter(0), plan::kLockPicking.position};
    for (const int room : {0, 1, 2, 3, 4}) stands.push_back(plan::DoorwayTo(plan::WorkRoom(room)).arrival.position);
    std::vector<std::string> hidden;
    for (const Vector3& at : stands) {
        scene_support::Places places;
        places.stands.push_back(Stand(at));
        // The width of the view in the usual phone, less a margin.
        for (const float side : {-4.0f, 4.0f}) places.See(at + Vector3(side, 0, 0));
        const std::vector<std::string> each = scene_support::HiddenFromEveryStand(places, kHead, [this] {
            Settle();
            ASSERT_EQ(Player().PlayerRoomState(), RoomPartType::Outside);
        });
        hidden.insert(hidden.end(), each.begin(), each.end());
    }
    EXPECT_THAT(hidden, testing::IsEmpty());
}

// Down the shaft, the blocks beside it on either side are in view, as is the player, under the bars and above the
// dig button.
TEST_F(PrisonFramingTest, TheMineShowsTheBlocksOnEitherSideOfTheShaft) {
    EnterMine();
    ASSERT_EQ(Player().PlayerRoomState(), RoomPartType::Mine);
    std::vector<std::string> hidden;
    for (const auto& [width, height] : scene_support::kScreens) {
        engine::Screen::SetSize(width, height);
        RunFor(1);
        const engine::Camera& camera = *engine::Camera::Main();
        ASSERT_TRUE(camera.orthographic);
        const std::vector<engine::Rect> cover = support::HudCover();
        const Vector3 player = Player().GetTransform().Position();
        // The middle of the block on either side of the shaft, and its far side.
        for (const float side : {-1.0f, 1.0f}) {
            for (const float across : {plan::kShaftWidth, 2 * plan::kShaftWidth}) {
                const Vector3 point = player + Vector3(side * across, 0.5f, 0);
                if (!support::IsInTheOpen(camera, point, cover))
                    hidden.push_back(fmt::format("{:.1f} across, {}x{}", side * across, width, height));
            }
        }
        for (const Vector3& part : {player, player + kHead}) {
            if (!support::IsInTheOpen(camera, part, cover))
                hidden.push_back(fmt::format("the player, {}x{}", width, height));
        }
    }
    engine::Screen::SetSize(540, 960);
    EXPECT_THAT(hidden, testing::IsEmpty());
}

/// The first prison on a day of mopping.
class MopFramingTest : public support::QuestTest {
protected:
    MopFramingTest() { BootFor(content::FurnishDig); }

    static engine::Ref<engine::SceneObject> MopBoard() {
        return engine::FindComponent<MopCanvas>(engine::Inactive::Include)->questHolder;
    }

    /// Points across a sign and down it, its edges too, from `at` its shares of width and height.
    static std::vector<Vector3> Grid(const std::function<Vector3(engine::Vector2)>& at) {
        std::vector<Vector3> points;
        for (int i = 0; i < 15; ++i)
            points.push_back(at({static_cast<float>(i % 5) / 4, static_cast<float>(i / 5) / 2}));
        return points;
    }

    /// The mop's board as such points: its title and its bar.
    static std::vector<Vector3> MopBoardPoints() {
        const engine::Ref<engine::SceneObject> board = MopBoard();
        const engine::Rect rect = board->GetComponent<engine::UiRect>()->LocalRect();
        return Grid([&](engine::Vector2 share) {
            return board->GetTransform().TransformPoint({rect.min + rect.Size() * share, 0});
        });
    }
};

// Wherever on the floor the player drives the machine, the mop's sign is read whole, and the floor is seen to its
// edges, clear of the interface.
TEST_F(MopFramingTest, TheSignAndTheFloorStayInTheOpenWhileThePlayerMops) {
    StartDay({{.id = "mop", .count = 100}, {.id = "laundry", .count = 1}});
    PlayerSpawnPointController::WarpPlayer(plan::kMopPickUp);
    ASSERT_TRUE(RunUntil([] { return Flag("mopping").has_value(); }));
    engine::Transform& machine = LevelReferences::Instance()->playerBrain->mopMachine->GetTransform();
    // The camera's move to the floor is over.
    RunFor(2);

    const engine::Bounds floor = plan::kMopFloor;
    std::vector<std::string> hidden;
    for (const auto& [width, height] : scene_support::kScreens) {
        engine::Screen::SetSize(width, height);
        for (const float x : {floor.min.x + 0.6f, floor.Center().x, floor.max.x - 0.6f}) {
            machine.SetPosition({x, 0, floor.Center().z});
            RunFor(1.5f);
            ASSERT_TRUE(Flag("mopping").has_value());
            const engine::Camera& camera = *engine::Camera::Main();
            const std::vector<engine::Rect> cover = support::HudCover();
            const std::string where = fmt::format("{}x{}, the machine at x {:.1f}", width, height, x);
            for (const Vector3& point : MopBoardPoints()) {
                if (support::IsInTheOpen(camera, point, cover)) continue;
                const Vector3 share = camera.WorldToViewportPoint(point);
                hidden.push_back(
                    fmt::format("the sign at ({:.2f}, {:.2f}) of the screen, {}", share.x, share.y, where));
            }
            for (const float cornerX : {floor.min.x, floor.max.x}) {
                for (const float cornerZ : {floor.min.z, floor.max.z}) {
                    if (!support::IsInTheOpen(camera, {cornerX, 0, cornerZ}, cover))
                        hidden.push_back(fmt::format("the corner at ({:.1f}, {:.1f}), {}", cornerX, cornerZ, where));
                }
            }
        }
    }
    engine::Screen::SetSize(540, 960);
    EXPECT_THAT(hidden, testing::IsEmpty());
}

// By day the mop's sign shows from the cell and from the floor before the player takes the machine. Where it shows,
// it is read whole: neither its title nor its bar goes under the banner or the buttons, nor off the screen's foot.
TEST_F(MopFramingTest, TheSignIsReadWholeWhereverItShowsByDay) {
    StartDay({{.id = "mop", .count = 100}, {.id = "laundry", .count = 1}});
    RunFor(6);
    ASSERT_TRUE(MopBoard()->ActiveInHierarchy());
    const plan::Cell cell = plan::CellAt(0);
    const std::pair<const char*, Vector3> stands[] = {
        {"the cell's spawn", cell.spawn.position},
        {"the cell's middle", cell.center},
        {"the cell's exit", cell.exit.position},
        {"the cell's door", cell.doorSnap},
        // Last: at the machine he takes it, and the camera holds the floor from then on.
        {"the floor's middle", plan::ZoneCenter(0)},
        {"the machine", plan::kMopPickUp},
    };
    std::vector<std::string> hidden;
    for (const auto& [width, height] : scene_support::kScreens) {
        engine::Screen::SetSize(width, height);
        for (const auto& [name, at] : stands) {
            PlayerSpawnPointController::WarpPlayer(at);
            RunFor(2.5f);
            const engine::Camera& camera = *engine::Camera::Main();
            const std::vector<engine::Rect> cover = support::HudCover();
            int seen = 0, open = 0;
            const std::vector<Vector3> points = MopBoardPoints();
            for (const Vector3& point : points) {
                const Vector3 share = camera.WorldToViewportPoint(point);
                if (share.z > 0 && share.x > 0 && share.x < 1 && share.y > 0 && share.y < 1) ++seen;
                if (support::IsInTheOpen(camera, point, cover)) ++open;
            }
            if (seen > 0 && open < static_cast<int>(points.size()))
                hidden.push_back(fmt::format("{} of {} points, {}x{} from {}", points.size() - open, points.size(),
                                             width, height, name));
        }
    }
    engine::Screen::SetSize(540, 960);
    EXPECT_THAT(hidden, testing::IsEmpty());
}

// The guards' round along the corridor passes between the cell's camera and the mop's sign; they walk by without
// hiding it.
TEST_F(MopFramingTest, TheGuardsOnTheirRoundDoNotHideTheSign) {
    StartDay({{.id = "mop", .count = 100}});
    PlayerSpawnPointController::WarpPlayer(plan::CellAt(0).center);
    RunFor(2.5f);
    const engine::Camera& camera = *engine::Camera::Main();
    engine::Rect board{engine::Vector2(1e9f), engine::Vector2(-1e9f)};
    float depth = 0;
    for (const Vector3& point : MopBoardPoints()) {
        const Vector3 seen = camera.WorldToViewportPoint(point);
        board.min = glm::min(board.min, engine::Vector2(seen));
        board.max = glm::max(board.max, engine::Vector2(seen));
        depth = std::max(depth, seen.z);
    }
    // Along each leg of the round, a guard's chest.
    const std::vector<Vector3> round = plan::YardOf(content::LoadPrisonLayout("dig")).patrol;
    bool passesInFront = false;
    for (size_t i = 0; i + 1 < round.size(); ++i) {
        for (float along = 0; along <= 1; along += 0.05f) {
            const Vector3 seen = camera.WorldToViewportPoint(glm::mix(round[i], round[i + 1], along) + kChest);
            passesInFront |= seen.z < depth && board.Contains(engine::Vector2(seen));
        }
    }
    EXPECT_TRUE(!passesInFront || MopBoard()->GetComponentInParent<engine::Canvas>()->alwaysOnTop)
        << "a guard passing before the sign hides it";
}

/// A show of where the day's work is, and the sign that the player must read in it.
struct WorkplaceShow {
    const char* name;
    QuestReferences quest;
    QuestType type;
    /// The show of a lesson, which the first day of that work starts, instead of the day's own.
    const char* lesson = nullptr;
    /// The doorway whose sign it is; none for the mop's floor.
    std::optional<plan::WorkRoom> doorway;
};

const WorkplaceShow kWorkplaceShows[] = {
    {"Mop", {.id = "mop", .count = 100}, QuestType::Mop},
    {"MopLesson", {.id = "mop", .count = 100}, QuestType::Mop, "first_mop"},
    {"Laundry", {.id = "laundry", .count = 5}, QuestType::WashClothes, nullptr, plan::WorkRoom::Laundry},
    {"LaundryLesson", {.id = "laundry", .count = 5}, QuestType::WashClothes, "laundry", plan::WorkRoom::Laundry},
    {"CanteenLesson", {.id = "food", .count = 5}, QuestType::Food, "food", plan::WorkRoom::Canteen},
    {"Infirmary", {.id = "infirmary", .count = 1}, QuestType::Infirmary, nullptr, plan::WorkRoom::Infirmary},
};

/// The first prison at the morning of a day's work, on each screen that the game must fit, while a show leads the
/// camera to the work and back to the cell.
class WorkplaceShowFramingTest : public MopFramingTest,
                                 public testing::WithParamInterface<std::tuple<std::pair<int, int>, WorkplaceShow>> {
protected:
    /// The names of what the interface shows over these points of the screen; the world's own signs do not count,
    /// nor does anything nearly clear. The banner's strip along the bottom and the columns of buttons down either side
    /// are the screen's edges, across which the camera brings a place into view, and do not count either.
    static std::vector<std::string> InterfaceOver(const std::vector<engine::Vector2>& screenPoints) {
        std::vector<engine::Ref<engine::Transform>> edges;
        for (const char* column : {"Features", "LevelFeatures"}) {
            if (const auto found = engine::SceneObject::Find(column)) edges.push_back(found->GetTransform());
        }
        std::vector<std::string> over;
        for (const auto& canvas : engine::FindComponents<engine::Canvas>()) {
            if (canvas->Space() == engine::CanvasSpace::World || canvas->sortingOrder == content::sorting::kBannerAd)
                continue;
            canvas->ForEachGraphic([&](engine::Graphic& graphic, const engine::UiContext& context) {
                if (graphic.Alpha() * context.tint.a < 0.1f) return;
                if (std::ranges::any_of(edges,
                                        [&](const auto& edge) { return graphic.GetTransform().IsChildOf(*edge); }))
                    return;
                for (const engine::Vector2& screenPoint : screenPoints) {
                    const std::optional<Vector3> point = canvas->ScreenToWorld(screenPoint);
                    if (!point) continue;
                    const Vector3 local = graphic.GetTransform().InverseTransformPoint(*point);
                    if (graphic.GetRect().LocalRect().Contains(local)) over.push_back(graphic.GetObject().Name());
                }
            });
        }
        return over;
    }

    /// The show's sign, as points across it and down it, its edges too; none while it is away.
    static std::function<std::vector<Vector3>()> SignOf(const WorkplaceShow& show) {
        if (!show.doorway) {
            return [board = MopBoard()] {
                if (!board->ActiveInHierarchy()) return std::vector<Vector3>();
                return MopBoardPoints();
            };
        }
        // The sign over that doorway is the one nearest to where it hangs.
        const Vector3 hangs = plan::DoorwayTo(*show.doorway).door + content::props::kDoorwaySign;
        engine::Ref<engine::SpriteRenderer> sign;
        for (const auto& each : engine::FindComponents<engine::SpriteRenderer>()) {
            if (each->GetObject().Name() != "Sign") continue;
            if (!sign || engine::SqrDistance(each->GetTransform().Position(), hangs) <
                             engine::SqrDistance(sign->GetTransform().Position(), hangs))
                sign = each;
        }
        return [sign] {
            const engine::Bounds box = sign->WorldBounds();
            return Grid([&](engine::Vector2 share) {
                return Vector3(engine::Vector2(box.min) + engine::Vector2(box.Size()) * share, box.Center().z);
            });
        };
    }
};

// The show of the day's work, and the camera's way there and back to the cell, leave the place's sign in the open:
// what the interface shows about the day, such as the reminder not to dig, is not laid over it.
TEST_P(WorkplaceShowFramingTest, TheSignStaysInTheOpenWhileTheCameraShowsThePlace) {
    const auto [screen, show] = GetParam();
    const auto [width, height] = screen;
    engine::Screen::SetSize(width, height);
    // Only the show under test runs.
    Persist().SetIsLaundryOnBoardingDone(true);
    Persist().SetIsFoodOnBoardingDone(true);
    if (show.lesson) OnBoardingSaveHelper::SaveOnboarding(QuestCameraShowHandler::GetOnboardingId(show.type));
    StartDay({show.quest});
    if (show.lesson) {
        RunFor(0.5f);
        Onboarding::Instance()->items->camController->StartOnboarding(show.lesson);
    }

    const auto sign = SignOf(show);
    std::vector<std::string> hidden;
    bool shown = false;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Step();
        const bool showing = Flag("camera_show").has_value();
        const engine::Camera& camera = *engine::Camera::Main();
        std::vector<engine::Vector2> points;
        for (const Vector3& point : sign()) {
            const Vector3 seen = camera.WorldToScreenPoint(point);
            if (seen.z > 0 && seen.x >= 0 && seen.y >= 0 && seen.x <= width && seen.y <= height)
                points.push_back({seen.x, seen.y});
        }
        if (points.empty()) continue;
        shown |= showing;
        std::vector<std::string> over = InterfaceOver(points);
        std::ranges::sort(over);
        over.erase(std::unique(over.begin(), over.end()), over.end());
        for (const std::string& name : over)
            hidden.push_back(fmt::format("{} at {:.2f} s{}", name, frame / 60.0f, showing ? ", in the show" : ""));
    }
    engine::Screen::SetSize(540, 960);
    EXPECT_TRUE(shown) << "the camera never showed the place";
    EXPECT_THAT(hidden, testing::IsEmpty());
}

std::string ScreenAndShow(const testing::TestParamInfo<WorkplaceShowFramingTest::ParamType>& info) {
    const auto& [width, height] = std::get<0>(info.param);
    return fmt::format("{}x{}{}", width, height, std::get<1>(info.param).name);
}

INSTANTIATE_TEST_SUITE_P(Screens, WorkplaceShowFramingTest,
                         testing::Combine(testing::ValuesIn(scene_support::kScreens),
                                          testing::ValuesIn(kWorkplaceShows)),
                         ScreenAndShow);

}  // namespace
}  // namespace game
