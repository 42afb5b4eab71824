/*
 * Gives a character the parts for carrying, gathering and asking. The stack, the item handler and
 * the money magnet each sit on a sensor child from AddSensor, so each has its own reach and its
 * own touches. AddStack comes first, as AddItemHandler and AddGoldenItemChecker work on the stack
 * that it returns. Both kinds of request bubble get their look from BuildBubble and face the
 * camera through a parent from AddBillboard.
 */
#include "content/templates/carrying.h"

#include "content/art/palette.h"
#include "content/art/ui_kit.h"
#include "content/economy/currencies.h"
#include "content/economy/definitions.h"
#include "content/flags.h"
#include "content/layers.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/label.h"
#include "foundation/pooling/pool_object.h"
#include "idle/economy/character_item.h"
#include "idle/requests/request_ui.h"
#include "idle/stacks/currency_magnet.h"
#include "idle/stacks/item_handlers.h"
#include "idle/stacks/stack_listeners.h"
#include "presentation/camera/face_target.h"
#include "prison/money/currency_spawner.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

constexpr Vector3 kInArms{0, 0.8f, 0.52f};
constexpr Vector3 kOnBack{0, 0.7f, -0.55f};
constexpr float kBubbleSpacing = 0.8f;

/// A trigger with a body of its own, so that the character's root does not hear what it touches.
engine::SphereCollider& AddSensor(SceneObject& character, std::string name, float radius) {
    SceneObject& sensor = character.AddChild(std::move(name));
    sensor.SetLayer(layers::kSensor);
    // Kinematic, so the sensor goes where the character goes and is not pushed about by physics.
    sensor.AddComponent<engine::Rigidbody>().isKinematic = true;
    auto& sphere = sensor.AddComponent<engine::SphereCollider>();
    sphere.SetTrigger(true);
    sphere.SetRadius(radius);
    // Half a unit up, so a radius of 0.3 covers heights from 0.2 to 0.8 over the sensor's origin,
    // and one of 1.1 reaches from -0.6 to 1.6.
    sphere.SetCenter({0, 0.5f, 0});
    return sphere;
}

SceneObject& AddMaxMarker(SceneObject& stack) {
    SceneObject& marker = AddBillboard(stack, "MaxMarker", engine::kZero);
    kit::Text(kit::WorldCanvas(marker, "Canvas", {120, 48}), "Max", "MAX", kit::kTitle).Tint(palette::kRed);
    // Hidden from the start; the stack gets a reference to it, through which it can be shown.
    marker.SetActive(false);
    return marker;
}

/// A speech bubble with an icon and a number, whose tail is at the object's origin.
game::RequestUI& BuildBubble(SceneObject& root) {
    const auto canvas = kit::WorldCanvas(root, "Canvas", {0, 0});
    // Turned by 45 degrees, the square of 28 reaches about 20 from its centre at 18, so its lowest
    // corner comes down to the origin. The card spans heights from 12 to 80 and is added later, so
    // it covers the upper half and leaves a point.
    const auto tail = kit::Card(canvas, "Tail").Size(28).At(kit::align::kCenter, {0, 18});
    tail.Object().GetTransform().SetLocalEulerAngles({0, 0, 45});
    const auto card = kit::Card(canvas, "Card").Size(116, 68).At(kit::align::kCenter, {0, 46});

    auto& bubble = root.AddComponent<game::RequestUI>();
    bubble.icon = kit::Icon(card, "money", 52).At(kit::align::kLeft, {12, 2});
    // On a card 116 wide the icon takes 12 to 64 and the number 64 to 108, so they meet without
    // overlapping. Widening one means moving the other.
    bubble.amountText = kit::PlainText(card, "Amount", "0", kit::kTitle).Width(44).At(kit::align::kRight, {-8, 2});
    return bubble;
}

}  // namespace

SceneObject& AddBillboard(SceneObject& parent, std::string name, Vector3 position) {
    SceneObject& billboard = parent.AddChild(std::move(name), position);
    billboard.AddComponent<game::FaceTarget>();
    return billboard;
}

game::IdleStack& AddStack(SceneObject& character, const StackSpec& spec) {
    SceneObject& object = AddSensor(character, spec.name, 0.3f).GetObject();
    auto& stack = object.AddComponent<game::IdleStack>();
    for (const std::string_view id : spec.currencies) stack.collectibleCurrencies.push_back(currencies::Get(id));
    stack.characterPersistDataHelper = spec.stats;
    stack.isFront = spec.isFront;
    // A capacity of 0 or less leaves this off, so the number passed on the next line does not
    // replace the upgrades' capacity; 5 turns it on with 5 as the limit.
    stack.useCustomCapacity = spec.capacity > 0;
    stack.SetCollectCapacity(spec.capacity);
    stack.firstStackTransform = object.AddChild("Base", spec.isFront ? kInArms : kOnBack).GetTransform();
    stack.maxMarkerOffset = 0.8f;
    // Other characters get no marker, so their maxMarker is left as the stack made it.
    if (spec.isPlayers) stack.maxMarker = AddMaxMarker(object);

    auto& helper = object.AddComponent<game::StackActionHelper>();
    helper.idleStack = stack;
    helper.characterAnimator = spec.animator;
    helper.playFeedbacks = spec.isPlayers;
    helper.setCarrying = spec.isFront;
    return stack;
}

game::IdleStackItemHandler& AddItemHandler(SceneObject& character, game::IdleStack& stack, std::vector<std::string> ids,
                                           float reach) {
    // A second sensor beside the stack's own, so that this reach can be changed without widening
    // the stack's 0.3.
    auto& handler = AddSensor(character, "ItemHandler", reach).GetObject().AddComponent<game::IdleStackItemHandler>();
    handler.idleStack = stack;
    handler.interactableIdList = std::move(ids);
    return handler;
}

game::GoldenItemChecker& AddGoldenItemChecker(game::IdleStack& stack, const std::vector<std::string_view>& golden) {
    // The invoker and the checker both go on the stack's object. Each call adds another pair, so
    // call this once for a stack, with all its golden currencies in one list.
    game::GameStateInvoker& invoker = flags::AddInvoker(stack.GetObject(), "golden_items");
    auto& checker = stack.GetObject().AddComponent<game::GoldenItemChecker>();
    checker.stacker = stack;
    checker.goldItemInvoker = invoker;
    for (const std::string_view id : golden) checker.currencies.push_back(currencies::Get(id));
    return checker;
}

game::CurrencyMagnet& AddMoneyMagnet(SceneObject& player) {
    // This one goes on the player itself, next to its capsule, while the magnet goes on the sensor
    // child.
    player.AddComponent<game::CurrencyCollector>();
    engine::SphereCollider& sensor = AddSensor(player, "MoneyMagnet", 1);
    auto& magnet = sensor.GetObject().AddComponent<game::CurrencyMagnet>();
    magnet.collider = sensor;
    magnet.collectRadius = 0.5f;
    magnet.collectibleCurrencies = {currencies::Get(currencies::kMoney)};
    magnet.playerItem2 = definitions::Player();
    return magnet;
}

game::RequestUI& AddRequestBubble(SceneObject& customer, std::string name, float height) {
    game::RequestUI& bubble = BuildBubble(AddBillboard(customer, std::move(name), {0, height, 0}));
    // Only the text's object is switched off; amountText still refers to it, so code that sets a
    // number has something to write to.
    bubble.amountText->GetObject().SetActive(false);
    return bubble;
}

game::RequestUIController& AddRequestBubbles(SceneObject& customer, float height) {
    SceneObject& anchor = AddBillboard(customer, "Requests", {0, height, 0});
    auto& controller = anchor.AddComponent<game::RequestUIController>();
    // The bubbles' parent is the billboard, so they turn to the camera with it, and the template
    // needs no FaceTarget of its own.
    controller.parent = anchor.GetTransform();
    controller.offset = kBubbleSpacing;
    // The name is the same for every customer, and the builder captures nothing, neither customer
    // nor height, so one template can serve them all. Whatever differs between customers belongs
    // on the controller.
    controller.requestUITemplate = engine::Template::Define("RequestBubble", [](SceneObject& root) {
        root.AddComponent<game::PoolObject>();
        BuildBubble(root);
    });
    return controller;
}

}  // namespace content
