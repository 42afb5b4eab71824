/*
 * Builds a small playable scene in which one event leads to the next. The joystick drives a walker
 * through its navigation agent, and its entry into the pad's trigger starts a routine that runs
 * over many frames. That routine breaks the block, raises the close camera's priority, waits for
 * the pieces to fall and opens the popup. Each stage is told to the report callback, the last one
 * by the popup's button.
 */
#include "showcase.h"

#include "content/art/character/character_rig.h"
#include "content/art/mesh_builder.h"
#include "content/art/particles.h"
#include "content/art/ui_kit.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera_brain.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/fracture.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/joystick.h"

namespace showcase {
namespace {

using namespace engine;
namespace kit = content::kit;
namespace palette = content::palette;

class Walker : public Component {
public:
    Ref<NavAgent> agent;
    Ref<Animator> animator;
    Ref<Joystick> joystick;

private:
    void OnFrame() override {
        const Vector3 heading{joystick->Horizontal(), 0, joystick->Vertical()};
        // Scaled by the frame's time, so the pace doesn't depend on the frame rate: half a push at
        // speed 4 over 0.02 seconds moves 0.04.
        agent->Move(heading * agent->speed * Time::Delta());
        animator->SetFloat("Magnitude", Length(heading));
        // A released stick has no direction to face, so the walker keeps the last one.
        if (heading != kZero) GetTransform().SetForward(heading);
    }
};

class Pad : public Component {
public:
    Report report;
    Ref<Fracture> block;
    Ref<ParticleSystem> dust;
    Ref<VirtualCamera> closeUp;
    Ref<SceneObject> popup;

private:
    void OnTriggerEnter(Collider& other) override {
        // The walker is tested first, so other colliders don't use up the pad. The exchange sets
        // the flag and answers its old value, so a second entry finds true and starts nothing.
        if (other.GetComponent<Walker>() && !std::exchange(_pressed, true)) StartRoutine(Perform());
    }

    Routine Perform() {
        report("pad");
        closeUp->SetPriority(20);
        dust->Play();
        const std::vector<Ref<SceneObject>> pieces = block->Shatter();
        // The pieces take the block's place, so the whole block stops being drawn in the same
        // frame.
        block->GetComponent<MeshRenderer>()->SetEnabled(false);
        for (const auto& piece : pieces) {
            piece->AddComponent<MeshCollider>();
            piece->AddComponent<Rigidbody>();
        }
        // Waits for the pieces one after another. Those already down are passed without a wait, so
        // the loop takes as long as the slowest piece and not the sum of all.
        for (const auto& piece : pieces) {
            while (piece->GetTransform().Position().y > 1) co_await NextFrame();
        }
        report("fallen");

        co_await Seconds(1);
        popup->SetActive(true);
        co_await tween::Scale(popup->GetTransform(), 1, 0.25f).From(0.8f).Ease(Ease::OutBack);
        // Told only after the scaling has ended, so a listener that asks where the button is gets
        // its final place.
        report("popup");
    }

    bool _pressed = false;
};

SceneObject& Slab(Scene& scene, std::string name, Vector3 position, Vector3 size, Color color, float bevel = 0) {
    content::MeshBuilder shape;
    shape.Box(size, color, bevel);
    SceneObject& slab = scene.Add(std::move(name), position);
    slab.AddComponent<MeshRenderer>().mesh = shape.Build();
    return slab;
}

// Sizes the collider from the mesh, so the slab must already have its renderer and mesh, as Slab
// leaves it.
BoxCollider& Solid(SceneObject& slab) {
    auto& collider = slab.AddComponent<BoxCollider>();
    collider.SetSize(slab.GetComponent<MeshRenderer>()->mesh->bounds.Size());
    return collider;
}

VirtualCamera& Watch(Scene& scene, std::string name, Transform& target, Vector3 offset) {
    auto& camera = scene.Add(std::move(name)).AddComponent<VirtualCamera>();
    camera.follow = camera.lookAt = target;
    camera.body.followOffset = offset;
    return camera;
}

Ref<SceneObject> RewardPopup(SceneObject& canvas, const Report& report) {
    const auto popup = kit::Popup(canvas, "Reward", "Lucky find", {440, 400}).Hidden();
    kit::Icon(popup.body, "gold", 128).At(kit::align::kTop);
    kit::PlainText(popup.body, "Caption", "There was gold in that block!").At(kit::align::kCenter, {0, -24});
    SceneObject& root = popup.Object();
    // The click comes long after this function has returned, so the report is captured as a copy.
    kit::TextButton(popup.body, "Claim", "Claim").At(kit::align::kBottom)->onClick.AddAuthored(&root, [&root, report] {
        root.SetActive(false);
        report("claimed");
    });
    return root;
}

}  // namespace

void Build(Scene& scene, Report report) {
    scene.Add("Sun", kZero, {52, 35, 0}).AddComponent<Light>();
    scene.Add("Navigation").AddComponent<NavSurface>();
    // One unit thick and centred at -0.5, so its top lies at height 0, where the walker stands.
    Solid(Slab(scene, "Ground", {0, -0.5f, 4}, {30, 1, 30}, palette::kGrass));
    // Turned, so that a walker who pushes straight ahead slides along it and round its end.
    SceneObject& wall = Slab(scene, "Wall", {0, 0.6f, 2.5f}, {2.4f, 1.2f, 0.5f}, palette::kLightGrey, 0.06f);
    wall.GetTransform().SetEulerAngles({0, -40, 0});
    Solid(wall);

    SceneObject& canvas = scene.Add("Canvas");
    kit::ScreenCanvas(canvas);
    SceneObject& person = scene.Add("Walker");
    auto& walker = person.AddComponent<Walker>();
    walker.joystick = kit::Joystick(canvas);
    walker.agent = person.AddComponent<NavAgent>();
    walker.animator = content::AddCharacter(person.AddChild("Model"), content::PlayerLook()).animator;
    person.AddComponent<CapsuleCollider>().SetCenter(kUp);
    // Kinematic, because the agent moves the walker and physics must not.
    person.AddComponent<Rigidbody>().isKinematic = true;

    SceneObject& camera = scene.Add("Camera");
    camera.AddComponent<Camera>();
    camera.AddComponent<CameraBrain>();
    Watch(scene, "Follow", person.GetTransform(), {0, 8, -7});

    // Its near side is at 7 - 0.65 = 6.35, while the pad ends at 5.5 + 0.5 = 6, so the block hangs
    // behind the pad and not over the walker.
    SceneObject& block = Slab(scene, "Block", {-0.6f, 2.5f, 7}, kOne * 1.3f, palette::kSoil);
    SceneObject& mat = Slab(scene, "Pad", {1, 0, 5.5f}, {4, 0.06f, 1}, palette::kYellow);
    Solid(mat).SetTrigger(true);
    auto& pad = mat.AddComponent<Pad>();
    pad.report = report;
    pad.block = block.AddComponent<Fracture>();
    pad.dust = content::particles::Dust(block.AddChild("Dust"));
    pad.closeUp = Watch(scene, "CloseUp", scene.Add("Focus", {0.3f, 1, 6.5f}).GetTransform(), {2, 3, 6});
    // Held low until the pad's routine raises it to 20, which makes the camera brain blend to it.
    pad.closeUp->SetPriority(0);
    pad.popup = RewardPopup(canvas, report);
}

}  // namespace showcase
