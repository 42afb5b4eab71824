/*
 * Gives each carried item a holder to hang on. Outside the Lerp layout the holders are slots,
 * built ahead under firstStackTransform and indexed by order of creation; in the Lerp layout each
 * item gets its own StackNode, and the nodes form a chain that trails the base. ChangeParent picks
 * the holder when an item joins, and ReArrangeSlots closes the gaps between slots. SelectStackType
 * must run before BuildMissingSlots, which reads what it sets.
 */
#include "idle/stacks/idle_stack.h"

#include "engine/engine.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "idle/economy/resource_item.h"
#include "idle/stacks/stack_node.h"

namespace game {

namespace {

constexpr float kFixedSlotMass = 0.02f;

}  // namespace

// The square must exceed the number, not just reach it: 8 gives 3, but 9 gives 4. The 64-bit
// product keeps the test from overflowing.
int IdleStack::FindBiggestSquareOfNumber(int number) {
    int side = 1;
    while (int64_t{side} * side <= number) ++side;
    return side;
}

// Fills a row from left to right, centred on x = 0, then goes up: with 3 columns, index 5 is
// column 2 of row 1, one item width right of the centre and one item height up. Zero columns count
// as one.
engine::Vector3 IdleStack::GetSlotPosition(int index, int columns) const {
    columns = std::max(1, columns);
    return {_sampleItemSize.x * (index % columns - (columns - 1) / 2.0f), _sampleItemSize.y * (index / columns), 0};
}

void IdleStack::SelectStackType() {
    switch (stackType) {
        case StackTypes::SingleTower:
            maxHeightItemAmount = _collectCapacity;
            maxWidthItemAmount = 1;
            break;
        case StackTypes::MultipleTower2D:
            // The authored grid stays while it has room. A capacity of 30 does not fit 5 by 5, so
            // both sides become 6.
            if (_collectCapacity > maxHeightItemAmount * maxWidthItemAmount) {
                maxHeightItemAmount = maxWidthItemAmount = FindBiggestSquareOfNumber(_collectCapacity);
            }
            break;
        case StackTypes::MultipleTower3D:
            // Lerp would make ChangeParent hang items on nodes instead of the slots built for this
            // type.
            towerMovement = TowerMovements::Solid;
            canStackDifferentSizedItems = false;
            break;
    }
}

void IdleStack::BuildMissingSlots() {
    if (stackType == StackTypes::MultipleTower3D) {
        CreateThreeDTower();
    } else if (towerMovement != TowerMovements::Lerp) {
        CreateTower();
    }
}

void IdleStack::CreateTower() {
    _collectStorageList.resize(std::max(1, maxWidthItemAmount));
    for (size_t column = 0; column < _collectStorageList.size(); ++column) {
        auto& tower = _collectStorageList[column];
        for (int row = static_cast<int>(tower.size()); row < maxHeightItemAmount; ++row) {
            engine::Transform& slot = CreateSlot(fmt::format("Slot({0},{1})", column, row), row);
            AddJoint(slot, row == 0 ? GetTransform() : *tower.back());
            tower.push_back(slot);
        }
    }
}

void IdleStack::CreateThreeDTower() {
    const int width = std::max(1, maxWidthItemAmount);
    const int layerSize = width * std::max(1, maxLengthItemAmount);
    // Shifts the base only before the first slot is made; later growth finds slots and leaves the
    // base alone.
    if (_slots.empty() && maxHeightItemAmount > 0) {
        const float shift = -(_sampleItemSize.x * width - 1) / 2;
        firstStackTransform->SetLocalPosition(firstStackTransform->LocalPosition() + engine::kRight * shift);
    }
    for (int i = static_cast<int>(_slots.size()); i < maxHeightItemAmount * layerSize; ++i) {
        CreateSlot(fmt::format("Slot({0},{1},{2})", i / layerSize, i % layerSize / width, i % width), i / layerSize);
    }
}

engine::Transform& IdleStack::CreateSlot(std::string name, int level) {
    engine::SceneObject& slot =
        firstStackTransform->GetObject().AddChild(std::move(name), {0, _sampleItemSize.y * level, 0});
    _slots.push_back(slot.GetTransform());
    return slot.GetTransform();
}

void IdleStack::AddJoint(engine::Transform& slot, const engine::Component& below) {
    if (towerMovement == TowerMovements::Solid) return;

    auto& body = slot.GetObject().AddComponent<engine::Rigidbody>();
    body.useGravity = false;
    engine::Ref<engine::Joint> joint;
    if (towerMovement == TowerMovements::Fixed) {
        body.mass = kFixedSlotMass;
        body.drag = slotDrag;
        joint = slot.GetObject().AddComponent<engine::FixedJoint>();
    } else {
        auto& hinge = slot.GetObject().AddComponent<engine::HingeJoint>();
        hinge.useMotor = hinge.useLimits = true;
        hinge.motor = {.targetVelocity = motorTargetVel, .force = motorForce};
        hinge.limits = {minAngle, maxAngle};
        joint = hinge;
    }
    joint->massScale = massScale;
    joint->connectedMassScale = connectedMassScale;
    joint->connectedBody = below.GetComponent<engine::Rigidbody>();
}

engine::Transform& IdleStack::SlotAt(int index) {
    // Boosts and rewards carry more than the tower was built for.
    while (index >= std::ssize(_slots)) {
        // Raises the height by one row, or one layer in 3D: 3 columns of 2 rows have no slot 6, so
        // a third row is added. Must not be reached in the Lerp layout, where no slots are built
        // and the loop would find no end.
        ++maxHeightItemAmount;
        BuildMissingSlots();
    }
    return *_slots[index];
}

void IdleStack::ChangeParent(ResourceItem& item) {
    const bool trails = towerMovement == TowerMovements::Lerp;
    // The item must not be counted yet: with 3 landed and 1 in flight it gets slot 4.
    item.GetTransform().SetParent(trails ? &CreateNode() : &SlotAt(_itemCount + InAirItemCount()));
}

engine::Transform& IdleStack::CreateNode() {
    // A root, or the followers would be carried along instead of trailing.
    if (!nodesParent) nodesParent = engine::SceneObject::Create("Nodes Parent").GetTransform();

    auto& node = nodesParent->GetObject().AddChild("StackNode").AddComponent<StackNode>();
    node.GetTransform().SetPosition(firstStackTransform->Position());
    node.connected = _nodes.empty() ? *firstStackTransform : _nodes.back()->GetTransform();
    node.offset = nodeLerpOffset;
    _nodes.push_back(node);
    return node.GetTransform();
}

void IdleStack::ReleaseNode(StackNode& node) {
    std::erase(_nodes, &node);
    for (const auto& above : _nodes) {
        // Whatever followed this node now follows what it followed, so the chain stays whole. A
        // node that drops to the base loses its offset and sits right on it.
        if (above->connected != &node.GetTransform()) continue;
        above->connected = node.connected;
        if (above->connected == firstStackTransform) above->offset = engine::kZero;
    }
    // ActivateMaxMarker may have hung the marker on this node, and it would be destroyed along
    // with it.
    if (maxMarker && maxMarker->GetTransform().IsChildOf(node.GetTransform())) {
        maxMarker->GetTransform().SetParent(&GetTransform());
    }
    engine::Destroy(node.GetObject());
}

void IdleStack::ReArrangeSlots() {
    if (towerMovement == TowerMovements::Lerp) return;

    float height = 0;
    for (int i = 0; i < std::ssize(allResItems); ++i) {
        engine::Transform& item = allResItems[i]->GetTransform();
        engine::Transform& slot = SlotAt(i);
        if (item.Parent() != &slot) item.SetParent(&slot);
        // Without the grid, each slot starts where the items below end: heights 0.2 and 0.3 put
        // the first three slots at 0, 0.2 and 0.5.
        slot.SetLocalPosition(rearrangeByWidth ? GetSlotPosition(i, maxWidthItemAmount) : engine::kUp * height);
        height += allResItems[i]->itemSize.y;
        engine::tween::KillOf(item);
        item.SetLocalPosition(engine::kZero);
    }
}

void IdleStack::ReOrderSlotsBySize() {
    if (!canStackDifferentSizedItems) return;
    if (!_nodes.empty()) _nodes.front()->offset = engine::kZero;
    for (size_t i = 1; i < allResItems.size(); ++i) {
        allResItems[i - 1]->CalculateItemSize();
        allResItems[i]->CalculateItemSize();
        RestOn(*allResItems[i], *allResItems[i - 1]);
    }
}

// The holder decides how the rise is applied: a node takes it as its offset, a jointed slot as its
// anchor, and a plain slot adds it to the position of the slot below. That last case is why
// ReOrderSlotsBySize goes from the bottom up.
void IdleStack::RestOn(ResourceItem& item, const ResourceItem& below) {
    const engine::Vector3 rise(0, below.itemSize.y + offset, 0);
    engine::Transform& holder = *item.GetTransform().Parent();
    if (const auto node = holder.GetComponent<StackNode>()) {
        node->offset = node->connected == firstStackTransform ? engine::kZero : rise;
    } else if (const auto joint = holder.GetComponent<engine::Joint>()) {
        joint->autoConfigureConnectedAnchor = false;
        joint->connectedAnchor = rise;
    } else {
        holder.SetLocalPosition(below.GetTransform().Parent()->LocalPosition() + rise);
    }
}

}  // namespace game
