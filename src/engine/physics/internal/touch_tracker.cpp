/*
 * Compares the touches of this step with those of the last and sends exit, enter and stay
 * callbacks for the differences. Report() swaps the lists, refills the current ones from the
 * collider trees and from Bullet's contact manifolds, and only then delivers. Touches carry proxy
 * ids instead of pointers, so each delivery can check that both colliders still exist. All lists
 * are kept sorted by ids without duplicates, which the comparison relies on.
 */
#include "engine/physics/internal/touch_tracker.h"

#include <algorithm>

#include "engine/physics/contact.h"
#include "engine/physics/internal/body_proxy.h"
#include "engine/physics/internal/collider_proxy.h"
#include "engine/physics/internal/physics_world.h"

namespace engine::physics {
namespace {

using TriggerCallback = void (Component::*)(Collider&);
using ContactCallback = void (Component::*)(const Contact&);

/// Solids this near each other count as touching.
constexpr btScalar kContactDistance = 0.005;

// The proxies' own fields first: asking the colliders whether they are triggers reaches further in memory.
bool CanTrigger(const ColliderProxy& a, const ColliderProxy& b) {
    // Colliders of one body do not trigger each other. Two that have no body compare equal as
    // well, so they are left out too.
    return a.Body() != b.Body() && a.LayersMeet(b) && (a.IsTrigger() || b.IsTrigger());
}

/// Null for a ragdoll's limb, and for the floor that only limbs meet.
const ColliderProxy* ColliderOf(const btCollisionObject& object, int child) {
    if (object.getBroadphaseHandle()->m_collisionFilterGroup == group::kLimb) return nullptr;

    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->isCompound()) {
        const auto& parts = static_cast<const btCompoundShape&>(*shape);
        // The index is clamped because it may not name a child; -1 becomes 0.
        shape = parts.getChildShape(std::clamp(child, 0, parts.getNumChildShapes() - 1));
    }
    const auto* filter = static_cast<const Filter*>(shape->getUserPointer());
    // The cast down to ColliderProxy holds only for filters that are part of one, so the flag is
    // checked first.
    return filter->meetsOwnerOnly ? nullptr : static_cast<const ColliderProxy*>(filter);
}

/// Of the contacts of one pair the first found stands for all.
void SortAndMerge(std::vector<Touch>& touches) {
    // The sort must be stable, or the contact that survives the merge would not be the first one
    // found.
    std::ranges::stable_sort(touches, {}, &Touch::ids);
    touches.erase(std::ranges::unique(touches, {}, &Touch::ids).begin(), touches.end());
}

// Both overloads take the same arguments so that Deliver() can serve either kind of callback; a
// trigger has no use for the point and normal.
void Send(SceneObject& object, TriggerCallback callback, Collider&, Collider& other, Vector3, Vector3) {
    object.Send(callback, other);
}

void Send(SceneObject& object, ContactCallback callback, Collider& own, Collider& other, Vector3 point,
          Vector3 normal) {
    object.Send(callback, Contact{own, other, point, normal});
}

// Both sides hear of a touch even when the first one's callback ends it, as when a pickup hides itself.
template <class Callback>
void Deliver(const PhysicsWorld& world, const Touch& touch, Callback callback) {
    // Looked up anew for each delivery, since an earlier callback may have removed a collider. The
    // touch is then dropped, exits included.
    const ColliderProxy* first = world.Find(touch.ids.first);
    const ColliderProxy* second = world.Find(touch.ids.second);
    if (!first || !second) return;

    struct Side {
        Collider& collider;
        SceneObject* bodyObject;
        Vector3 normal;
    };
    const auto sideOf = [](const ColliderProxy& proxy, Vector3 normal) {
        return Side{proxy.GetCollider(), proxy.Body() ? &proxy.Body()->GetComponent().GetObject() : nullptr, normal};
    };
    // Everything needed is copied out before the first callback, which may remove the proxies. The
    // normal is turned for the second side, so each side gets the one that points towards itself.
    const Side sides[] = {sideOf(*first, touch.normal), sideOf(*second, -touch.normal)};

    for (int i = 0; i < 2; ++i) {
        const Side& own = sides[i];
        Collider& other = sides[1 - i].collider;
        SceneObject& object = own.collider.GetObject();
        Send(object, callback, own.collider, other, touch.point, own.normal);
        // A collider on a child object also reports to the object of its body, but one on the
        // body's own object must not hear twice.
        if (own.bodyObject && own.bodyObject != &object) {
            Send(*own.bodyObject, callback, own.collider, other, touch.point, own.normal);
        }
    }
}

template <class Callback>
void DeliverAll(const PhysicsWorld& world, const std::vector<Touch>& before, const std::vector<Touch>& now,
                Callback exit, Callback enter, Callback stay) {
    const auto deliverMissing = [&](const std::vector<Touch>& touches, const std::vector<Touch>& from,
                                    Callback callback) {
        for (const Touch& touch : touches) {
            if (!std::ranges::binary_search(from, touch.ids, {}, &Touch::ids)) Deliver(world, touch, callback);
        }
    };
    // A touch that has just begun gets both enter and stay in the same step.
    deliverMissing(before, now, exit);
    deliverMissing(now, before, enter);
    for (const Touch& touch : now) Deliver(world, touch, stay);
}

}  // namespace

void TouchTracker::Report() {
    // The swap must come before the search, as FindOverlaps() carries unchanged overlaps over from
    // _oldOverlaps. It also reuses the memory of the older lists.
    std::swap(_oldOverlaps, _overlaps);
    std::swap(_oldContacts, _contacts);
    FindOverlaps(_overlaps);
    FindContacts(_contacts);
    // FindOverlaps() needs the change marks, so they are cleared after it, yet before the
    // callbacks, so that marks set during those last until the next report.
    _world.ClearChanged();

    DeliverAll(_world, _oldOverlaps, _overlaps, Callbacks::kTriggerExit, Callbacks::kTriggerEnter,
               Callbacks::kTriggerStay);
    DeliverAll(_world, _oldContacts, _contacts, Callbacks::kContactExit, Callbacks::kContactEnter,
               Callbacks::kContactStay);
}

// Only the colliders that have changed are tested; the overlaps of all others stand.
void TouchTracker::FindOverlaps(std::vector<Touch>& overlaps) const {
    overlaps.clear();
    for (const Touch& touch : _oldOverlaps) {
        const ColliderProxy* first = _world.Find(touch.ids.first);
        const ColliderProxy* second = _world.Find(touch.ids.second);
        if (first && second && !first->HasChanged() && !second->HasChanged()) overlaps.push_back(touch);
    }

    for (const ColliderProxy* changed : _world.ChangedColliders()) {
        const auto test = [&](const ColliderProxy& other) {
            // When both have changed, the pair is tested only on the turn of the lower id: 3 tests
            // 7, and 7 skips 3. The comparison also keeps a collider from meeting itself.
            const bool testedAlready = other.HasChanged() && other.Id() <= changed->Id();
            if (testedAlready || !CanTrigger(*changed, other) || !Overlap(changed->Place(), other.Place())) return;
            overlaps.push_back({{std::min(changed->Id(), other.Id()), std::max(changed->Id(), other.Id())}});
        };
        // Both trees hold the same volumes, so a solid meets the same triggers in either.
        if (changed->IsTrigger()) {
            _world.ForEachIn(changed->Volume(), test);
        } else {
            _world.ForEachTriggerIn(changed->Volume(), test);
        }
    }
    // An overlap is nothing but its pair of ids, so the order of equal ones cannot matter.
    std::ranges::sort(overlaps, {}, &Touch::ids);
    overlaps.erase(std::ranges::unique(overlaps, {}, &Touch::ids).begin(), overlaps.end());
}

void TouchTracker::FindContacts(std::vector<Touch>& contacts) const {
    contacts.clear();
    btDispatcher& dispatcher = *_world.Dynamics().getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& found = manifold.getContactPoint(j);
            const ColliderProxy* a = ColliderOf(*manifold.getBody0(), found.m_index0);
            const ColliderProxy* b = ColliderOf(*manifold.getBody1(), found.m_index1);
            // Bullet keeps contacts for shapes that are still slightly apart. Overlapping ones
            // have a negative distance and pass.
            if (!a || !b || found.getDistance() > kContactDistance) continue;

            const Vector3 point = FromBullet(found.getPositionWorldOnB());
            const Vector3 towardsA = FromBullet(found.m_normalWorldOnB);
            // Bullet's normal points from B towards A, while a Touch wants it towards the lower
            // id. For ids 9 and 4 the touch is stored as 4, 9 with the normal reversed.
            contacts.push_back(a->Id() < b->Id() ? Touch{{a->Id(), b->Id()}, point, towardsA}
                                                 : Touch{{b->Id(), a->Id()}, point, -towardsA});
        }
    }
    SortAndMerge(contacts);
}

}  // namespace engine::physics
