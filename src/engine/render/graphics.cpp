/*
 * Draws a frame in passes: each camera with a texture, then the main camera, then the overlay. A
 * pass gathers candidates where it has a scene, paints them into a queue through a Painter, and
 * hands the queue to the device with its settings. The candidates, queue and draw list are shared
 * between passes, so one pass must be submitted before the next is painted. On a software device
 * the time of each DrawFrame feeds a budget, which decides how much smoothing later frames get.
 */
#include "engine/render/graphics.h"

#include <chrono>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/pipeline/backdrop.h"
#include "engine/render/pipeline/frame_budget.h"
#include "engine/render/pipeline/gl_device.h"
#include "engine/render/pipeline/lighting.h"
#include "engine/render/pipeline/painter.h"
#include "engine/render/pipeline/shadow_map.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/world/scene_object.h"

namespace engine {
namespace {

/// At a level-of-detail bias of 1, things below this share of the picture's height are not drawn.
constexpr float kSmallestShown = 0.002f;
// Bounds the size threshold: a bias of 0 would divide by zero, and with this floor the threshold
// stays at or below 0.002 / 0.3, about 0.0067 of the height.
constexpr float kLeastLodBias = 0.3f;
constexpr int kSoftShadowTaps = 3;
// Reaches both ways from zero, so overlay positions may have a z of either sign without being cut
// off.
constexpr float kOverlayDepth = 1e5f;

View ViewOf(const Camera& camera) { return View(camera.ViewMatrix(), camera.ProjectionMatrix(), camera.cullingMask); }

}  // namespace

class Graphics::Pipeline {
public:
    void DrawFrame();

    GlDevice device;
    FrameBudget budget;
    // Empty until the first frame; DrawFrame replaces it when the size or sample count changes.
    std::optional<RenderTarget> screen;

private:
    // Depends on the budget as well as the settings, so a budget change alone can make DrawFrame
    // rebuild the screen target.
    int Samples() const { return budget.AllowsMultisampling() ? Quality().antiAliasing : 0; }

    void DrawToTexture(const Camera& camera);
    void DrawToScreen(const Camera& camera);
    void DrawOverlay();
    void FindCandidates(const View& view);
    void AddShadows(const Camera& camera, const View& view, Pass& pass);
    void PaintScene(Painter& painter);
    void PaintCanvas(Painter& painter, DrawListSource& canvas, const CanvasPlacement& placement);

    // Made when shadows are first needed, and again when the quality setting asks for another
    // size.
    std::optional<ShadowMap> _shadows;
    // Kept for their memory.
    std::vector<Candidate> _candidates;
    DrawQueue _queue;
    DrawList _drawList;
};

void Graphics::Pipeline::DrawFrame() {
    device.BeginFrame();
    for (const Camera* camera : ActiveList<Camera>::All()) {
        if (camera->targetTexture) DrawToTexture(*camera);
    }

    if (!screen || !screen->Matches(Screen::Width(), Screen::Height(), Samples())) {
        screen.emplace(Screen::Width(), Screen::Height(), Samples());
    }
    if (const Ref<Camera> camera = Camera::Main()) {
        DrawToScreen(*camera);
    } else {
        // DrawToScreen begins the scene itself, so this branch must too: EndScene and the overlay
        // follow either way.
        screen->BeginScene(kBlack);
    }
    screen->EndScene();
    DrawOverlay();
}

// Uses no shadows, sky or colour grade, unlike the screen. FindCandidates has to run first,
// because PaintScene reads its result.
void Graphics::Pipeline::DrawToTexture(const Camera& camera) {
    const View view = ViewOf(camera);
    FindCandidates(view);
    Painter painter(_queue, view, Painter::Purpose::Scene);
    PaintScene(painter);

    RenderTarget& target = device.TargetFor(camera.targetTexture, Samples());
    target.BeginScene(camera.background);
    device.Draw(_queue, StudioPass(view));
    target.EndScene();
}

void Graphics::Pipeline::DrawToScreen(const Camera& camera) {
    const View view = ViewOf(camera);
    FindCandidates(view);
    Pass pass = LitPass(view);
    pass.uniforms.grade = ColorGrade();
    // Stands in for multisampling that the budget has refused. With antiAliasing at 4, Samples()
    // is 4 or 0, and the filter is considered only at 0.
    pass.filterEdges = Quality().antiAliasing > 0 && Samples() == 0 && budget.AllowsEdgeFilter();
    AddShadows(camera, view, pass);

    Painter painter(_queue, view, Painter::Purpose::Scene);
    // Must come before BeginScene, which needs the background colour that painting the sky
    // returns.
    const Color background = camera.showSky ? PaintSky(painter, camera) : camera.background;
    PaintScene(painter);
    screen->BeginScene(background.WithAlpha(1.0f));
    device.Draw(_queue, pass);
}

void Graphics::Pipeline::DrawOverlay() {
    const Vector2 size(Screen::Width(), Screen::Height());
    // One unit is one pixel, from the bottom left: on a screen 800 wide, x = 400 lands in the
    // middle.
    const View view(Matrix4(1.0f), glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -kOverlayDepth, kOverlayDepth));
    Painter painter(_queue, view, Painter::Purpose::Overlay);
    PaintVignettes(painter, size);
    // Canvases must not join or leave the list while they are asked to paint, as that would
    // invalidate the span being walked.
    for (DrawListSource* canvas : DrawListSource::All()) {
        const CanvasPlacement placement = canvas->Placement();
        if (placement.overlay) PaintCanvas(painter, *canvas, placement);
    }
    for (const Renderer* renderer : ActiveList<Renderer>::All()) {
        if (renderer->overlay) renderer->Paint(painter);
    }
    device.Draw(_queue, StudioPass(view));
}

void Graphics::Pipeline::FindCandidates(const View& view) {
    const float smallest = kSmallestShown / std::max(Quality().lodBias, kLeastLodBias);
    _candidates.clear();
    for (Renderer* renderer : ActiveList<Renderer>::All()) {
        if (renderer->overlay || !view.layerMask.Contains(renderer->GetObject().Layer())) continue;
        const Bounds bounds = renderer->WorldBounds();
        // Things out of view or too small are listed as not visible rather than dropped, because
        // the shadow map receives the whole list and they may still cast into view.
        _candidates.push_back({renderer, bounds, view.Sees(bounds) && view.ApparentSize(bounds) >= smallest});
    }
}

void Graphics::Pipeline::AddShadows(const Camera& camera, const View& view, Pass& pass) {
    const QualitySettings& quality = Quality();
    const Light* sun = FindSun();
    // Returning here leaves the pass as the caller made it, without shadows.
    if (quality.shadows == ShadowMode::Off || !sun || !sun->castShadows) return;

    if (!_shadows || _shadows->Size() != quality.shadowMapSize) _shadows.emplace(quality.shadowMapSize);
    _shadows->Update(device, camera, view, sun->GetTransform().Rotation(), _candidates, pass);
    pass.shadowTaps = quality.shadows == ShadowMode::All && budget.AllowsSoftShadows() ? kSoftShadowTaps : 1;
}

void Graphics::Pipeline::PaintScene(Painter& painter) {
    const View& view = painter.GetView();
    for (const Candidate& candidate : _candidates) {
        if (candidate.visible) candidate.renderer->Paint(painter);
    }
    for (DrawListSource* canvas : DrawListSource::All()) {
        const CanvasPlacement placement = canvas->Placement();
        if (placement.overlay || !view.layerMask.Contains(placement.layer)) continue;
        // A canvas without bounds cannot be tested, so it is painted whenever its layer is seen.
        if (!placement.worldBounds || view.Sees(*placement.worldBounds)) PaintCanvas(painter, *canvas, placement);
    }
}

void Graphics::Pipeline::PaintCanvas(Painter& painter, DrawListSource& canvas, const CanvasPlacement& placement) {
    // One list serves every canvas in turn, so the painter must be done with it when AddDrawList
    // returns.
    _drawList.Clear();
    canvas.FillDrawList(_drawList);
    painter.AddDrawList(_drawList, placement);
}

Graphics::Graphics() : _pipeline(std::make_unique<Pipeline>()) {}
// Defined here because deleting the Pipeline needs its full definition, which the header does not
// have.
Graphics::~Graphics() = default;

void Graphics::DrawFrame() {
    const auto start = std::chrono::steady_clock::now();
    _pipeline->DrawFrame();

    // A graphics card refines the picture for free. A processor that cannot keep up has to do without.
    if (!_pipeline->device.IsSoftware()) return;
    // GL calls can return before their work is done, so without this wait the time would cover
    // little more than issuing them.
    WaitUntilDrawn();
    _pipeline->budget.Record(std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count());
}

void Graphics::WaitUntilDrawn() { _pipeline->device.WaitUntilDrawn(); }
const DrawCounters& Graphics::Counters() const { return _pipeline->device.Counters(); }

void Graphics::CopyToWindow() {
    // Does nothing before the first frame.
    if (_pipeline->screen) _pipeline->screen->CopyToWindow();
}

Texture Graphics::Capture() {
    // Calls the pipeline directly, so a capture is not timed for the budget. It also ensures that
    // the screen target exists for the read.
    _pipeline->DrawFrame();
    return _pipeline->screen->Read();
}

}  // namespace engine
