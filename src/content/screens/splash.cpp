/*
 * Draws the loading screen out of sketched sprites and flat pictures, and makes the plain cover
 * that a screen fade uses. BuildSplash works from the back to the front: the sky, the prison, the
 * earth that hides the prison's foot, and near the end the tunnel that serves as the loading bar.
 * The rocking parts run on endless tweens under one shared id, by which the handler of the
 * loading-finished event stops them before it switches the whole picture off.
 */
#include "content/screens/splash.h"

#include "content/art/sketch.h"
#include "content/art/ui_kit.h"
#include "content/screens/sorting.h"
#include "content/screens/studio_logo.h"
#include "engine/tween/tween.h"
#include "foundation/scenes/screen_fader.h"
#include "foundation/scenes/splash_canvas.h"
#include "presentation/splash/loading_bar.h"

namespace content {
namespace {

using namespace palette;
using engine::Vector2;
using kit::Node;
namespace align = engine::align;

constexpr float kGroundHeight = 330;
constexpr float kWallHeight = 130;
constexpr Vector2 kTunnelSize{420, 56};
constexpr char kSwayId[] = "SplashSway";

constexpr Color kMoonlit = Lerp(kConcreteDark, kNavy, 0.55f);
constexpr Color kShade = Lerp(kInk, kNavy, 0.3f);

/// Rocks an object to and fro about its pivot for as long as the splash shows.
void Sway(Node node, float fromAngle, float toAngle, float seconds) {
    // The lambda refers to the object's transform and not to the local node, so it still works
    // after this function returns, for as long as the object lives.
    engine::Transform& transform = node.Object().GetTransform();
    const auto turn = [&transform](float angle) { transform.SetLocalEulerAngles({0, 0, angle}); };
    turn(fromAngle);
    engine::tween::Between(&transform, fromAngle, toAngle, seconds, turn)
        .Ease(engine::Ease::InOutSine)
        .Loops(engine::Tween::kForever, engine::Loop::Yoyo)
        .Id(kSwayId);
}

/// Repeats a sprite side by side along the top of its parent, far enough for a wide window.
void AddFrieze(Node parent, const engine::SpritePtr& sprite, Vector2 size, float lift) {
    // Neighbours overlap by 2 units, so that no seam shows. At a width of 162 the 13 copies stand
    // 160 apart and reach 1041 units to either side of the middle. A sprite used here must
    // therefore repeat every 160 units, or its pattern breaks at the joins.
    for (int i = -6; i <= 6; ++i) {
        kit::Picture(parent, sprite->name, sprite).Size(size.x, size.y).At(align::kTop, {i * (size.x - 2), lift});
    }
}

engine::SpritePtr NightGradient() {
    constexpr int kSteps = 64;
    const auto texture = std::make_shared<engine::Texture>(1, kSteps);
    for (int y = 0; y < kSteps; ++y) {
        // Dividing by 63 and not by 64 lets the last row reach exactly 1, the full night colour.
        const float height = engine::SmoothStep(0, 1, y / (kSteps - 1.0f));
        texture->SetPixel(0, y, engine::ToColor32(Lerp(Lerp(kPurple, kBlue, 0.55f), kNightSky, height)));
    }
    return engine::MakeSprite(texture);
}

void AddSky(Node screen) {
    const auto sky = kit::Picture(screen, "Sky", NightGradient()).Stretch({0, 0, 0, kGroundHeight - 20});
    // Heights run from 0.35 to 1, which leaves the sky above the horizon empty. Star 1 stands at
    // (0.75, 0.72) and star 2 at (0.51, 0.53), the same on each run, since nothing here is random.
    for (int i = 1; i <= 46; ++i) {
        // Steps of irrational length scatter the stars evenly.
        const Vector2 place{engine::Repeat(i * 0.7549f, 1), 0.35f + 0.65f * engine::Repeat(i * i * 0.5698f, 1)};
        kit::Picture(sky, "Star", shapes::Circle(), kCream.WithAlpha(0.35f + i % 3 * 0.25f)).Size(3 + i % 4).At(place);
    }
    kit::Picture(sky, "Halo", shapes::Glow(), kLamp.WithAlpha(0.45f)).Size(260).At(align::kTopRight, {40, 40});
    kit::Icon(sky, "moon", 96).At(align::kTopRight, {-42, -42});
}

engine::SpritePtr Beam() {
    return Sketch::MakeSprite("Beam", {130, 300}, [](Sketch& sketch) {
        sketch.Shade(Sketch::Polygon({{-3, -146}, {3, -146}, {58, 150}, {-58, 150}}, 0), kLamp.WithAlpha(0),
                     kLamp.WithAlpha(0.6f), 6);
    });
}

engine::SpritePtr Tower() {
    return Sketch::MakeSprite("Tower", {132, 270}, [](Sketch& sketch) {
        sketch.Shade(Sketch::Polygon({{-40, -135}, {40, -135}, {30, 30}, {-30, 30}}, 2), kMoonlit.Shaded(1.2f),
                     kMoonlit.Shaded(0.9f));
        sketch.Fill(Sketch::Box({0, 56}, {92, 60}, 6), kMoonlit.Shaded(1.3f));
        sketch.Fill(Sketch::Box({0, 24}, {112, 14}, 5), kShade);
        sketch.Fill(Sketch::Polygon({{-56, 88}, {56, 88}, {0, 124}}, 4), kBrick.Shaded(0.8f));
        for (const float x : {-26.0f, 0.0f, 26.0f}) sketch.Fill(Sketch::Box({x, 60}, {20, 28}, 4), kLamp);
        for (const float y : {-20.0f, -74.0f}) sketch.Fill(Sketch::Box({0, y}, {12, 28}, 6), kShade);
        sketch.Outline(kInk, 3, 0);
    });
}

engine::SpritePtr WallSection() {
    return Sketch::MakeSprite("Wall", {162, kWallHeight + 40}, [](Sketch& sketch) {
        for (float x = -80; x <= 80; x += 20) {
            sketch.Fill(Sketch::Without(Sketch::Disc({x, 60}, 17), Sketch::Disc({x, 60}, 14.5f)), kShade);
        }
        sketch.Shade(Sketch::Box({0, -25}, {170, kWallHeight + 10}, 0), kMoonlit.Shaded(0.85f), kShade);
        // Odd rows shift by 40, half the brick spacing, so the pattern repeats every 160 units, as
        // AddFrieze needs. Squaring the brick's number gives the half bricks at -80 and 80 the
        // same shade, and they join into one across the seam.
        for (int row = 0; row < 4; ++row) {
            for (int brick = -1; brick <= 1; ++brick) {
                const Color face = kMoonlit.Shaded(1.05f - 0.07f * row - 0.04f * (brick * brick));
                sketch.Fill(Sketch::Box({brick * 80.0f + row % 2 * 40, 14 - row * 29.0f}, {75, 24}, 4), face);
            }
        }
        sketch.Fill(Sketch::Box({0, 38}, {170, 18}, 0), kInk);
        sketch.Fill(Sketch::Box({0, 38}, {170, 12}, 0), kMoonlit.Shaded(1.3f));
    });
}

void AddPrison(Node ground) {
    // The beam's narrow, bright foot is at 830 - 640 = 190 above the ground's top, level with the
    // tower's lit windows at 264 - 135 + 60 = 189. The pivot goes to that foot, so that the light
    // sweeps about the tower. Added first, it passes behind the wall and the tower.
    const auto beam = kit::Picture(ground, "Beam", Beam()).Size(300, 640).At(align::kTop, {-170, 830});
    Sway(beam.Pivot(align::kBottom), -8, -42, 2.2f);
    AddFrieze(ground, WallSection(), {162, kWallHeight + 40}, kWallHeight + 36);
    kit::Picture(ground, "Tower", Tower()).Size(132, 270).At(align::kTop, {-170, 264});
}

/// The wavy top of a layer of earth.
engine::SpritePtr Crest(Color color) {
    return Sketch::MakeSprite("Crest", {162, 40}, [color](Sketch& sketch) {
        // The shape is filled where the function is negative, which is below the wave. The sine
        // has a period of 160 units, the step between the copies, so the crests join up.
        sketch.Fill([](Vector2 at) { return at.y - 8 - 7 * std::sin(at.x * engine::kPi / 80); }, color);
    });
}

// The crest is 40 high and lifted by 36, so it sinks 4 units into its own bar. Layers must be
// added from the tallest to the lowest, since each covers the lower part of the one before.
void AddStratum(Node ground, float height, Color color) {
    AddFrieze(kit::Picture(ground, "Stratum", nullptr, color).AcrossBottom(height), Crest(color), {162, 40}, 36);
}

void AddEarth(Node ground) {
    AddStratum(ground, kGroundHeight - 16, kLeaf.Shaded(0.85f));
    AddStratum(ground, kGroundHeight - 46, kSoil);
    AddStratum(ground, 200, Lerp(kSoil, kSoilDark, 0.5f));
    AddStratum(ground, 62, kSoilDark);

    struct Find {
        const char* icon;
        Vector2 place;
        float size;
    };
    // Heights count from the ground's foot. The finds keep clear of the tunnel, which takes up 140
    // to 204 and reaches 214 to either side of the middle.
    static constexpr Find kFinds[] = {{"rock", {-205, 244}, 44},   {"🦴", {-70, 250}, 40}, {"gold", {150, 246}, 46},
                                      {"diamond", {-175, 34}, 44}, {"key", {190, 44}, 42},   {"rock", {40, 20}, 36},
                                      {"rock", {320, 150}, 52},    {"coin", {-320, 120}, 40}};
    for (const Find& find : kFinds) kit::Icon(ground, find.icon, find.size).At(align::kBottom, find.place);
}

game::LoadingBar& AddTunnel(Node ground) {
    const auto rim = kit::Picture(ground, "LoadingBar", shapes::Pill(), kInk);
    rim.Size(kTunnelSize.x + 8, kTunnelSize.y + 8).At(align::kBottom, {0, 140});
    const auto dug = kit::Picture(rim, "Dug", shapes::Pill(), kGold).Stretch(4);

    // The bar empties, so it is the earth still to be dug, turned over to shrink towards the right.
    const auto earth = kit::Picture(dug, "Earth", shapes::Pill(), kSoilDark.Shaded(0.8f)).Stretch(-1);
    earth->fill = engine::Fill::Horizontal;
    earth->SetFillAmount(0.9f);
    earth->GetTransform().SetLocalEulerAngles({0, 0, 180});

    // The bar counts its handle's place from a whole width to the right of its middle.
    const auto rail = kit::Group(dug, "Rail").Stretch({kTunnelSize.x, -kTunnelSize.x, 0, 0});
    // The rail's middle lies 420 to the right of the tunnel's, so -588 puts the pickaxe at -168.
    // That is 42 in from the left end at -210: the tenth that a fill of 0.9 shows as dug.
    const Vector2 start{-1.4f * kTunnelSize.x, 0};
    const auto dust = kit::Picture(rail, "Dust", shapes::Glow(), kLamp).Size(110).At(align::kCenter, start);
    const auto handle = kit::Group(rail, "Handle").At(align::kCenter, start).Size(84);
    handle->GetTransform().SetLocalScale({-1, 1, 1});  // The icon strikes to the left.
    Sway(kit::Icon(handle, "pickaxe", 84).Pivot({0.7f, 0.3f}), -35, 25, 0.18f);

    auto& bar = rim.Add<game::LoadingBar>();
    bar.icon = handle;
    bar.fillPart = dust;
    bar.fillImage = earth;
    bar.fillReact = dug;
    bar.offset = -24;
    bar.offsetFillPart = 0;

    kit::Text(ground, "Loading", "Digging...").At(align::kBottom, {0, 92});
    return bar;
}

void AddTitle(Node screen) {
    const auto title = kit::Group(screen, "Title").At({0.5f, 0.76f}).Size(500, 150);
    kit::Text(title, "Name", "TARNWICK", 88).At(align::kCenter, {0, 20}).Tint(kOrange);
    kit::Text(title, "Motto", "Work by day. Dig by night.").At(align::kCenter, {0, -52}).Tint(kCream);
}

}  // namespace

game::SplashCanvas& BuildSplash(engine::SceneObject& object) {
    const auto screen = kit::Group(kit::ScreenCanvas(object, sorting::kSplash), "Screen");
    AddSky(screen);
    const auto ground = kit::Group(screen, "Ground").AcrossBottom(kGroundHeight);
    AddPrison(ground);
    AddEarth(ground);
    AddTitle(screen);
    AddStudioLogo(screen);

    auto& splash = object.AddComponent<game::SplashCanvas>();
    splash.loadingBar = AddTunnel(ground);
    splash.splash = screen.Add<engine::CanvasGroup>();
    splash.splash->SetBlocksTouches(false);

    // The event is static, so the handler is registered with the screen's object as its owner. The
    // tweens loop for ever and have to be killed by their id; switching the object off is a
    // separate step.
    game::SplashCanvas::OnLoadingFinished.AddAuthored(&screen.Object(), [&faded = screen.Object()] {
        engine::tween::Kill(kSwayId);
        faded.SetActive(false);
    });
    return splash;
}

game::ScreenFader& BuildScreenFader(engine::SceneObject& object) {
    const auto canvas = kit::ScreenCanvas(object, sorting::kFader);
    auto& fader = object.AddComponent<game::ScreenFader>();
    fader.fadeImage = kit::Picture(canvas, "Black", nullptr, engine::kClear).Stretch();
    // The cover starts clear and lets touches through, so that it can lie above the other canvases
    // without getting in their way.
    fader.fadeImage->blocksTouches = false;
    return fader;
}

}  // namespace content
