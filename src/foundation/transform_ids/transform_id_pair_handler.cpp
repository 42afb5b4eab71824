/*
 * Puts carried items on named anchors and moves them between holders. A new item's id leads to a
 * template in the settings, the template's own entries name the anchor, and the pair with that id
 * parents the copy and lists it. A transfer looks up the anchor by the receiver's id instead. The
 * lists hold references: clearing them leaves the objects in the world, while DestroyItems removes
 * them.
 */
#include "foundation/transform_ids/transform_id_pair_handler.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/world/template.h"
#include "foundation/extensions/transform_extensions.h"
#include "foundation/settings/game_settings.h"
#include "foundation/transform_ids/transform_transfer_item.h"

namespace game {
namespace {

constexpr float kPlaceDuration = 0.35f;
constexpr float kJumpHeight = 1;

}  // namespace

void TransformIdPair::PlaceItem(TransformTransferItem& item) {
    engine::Transform& transform = item.GetTransform();
    // Ends earlier tweens first, which would otherwise compete with the new ones over the item's
    // pose.
    engine::tween::CompleteOf(transform);
    // Parenting comes before the tweens because they aim at local zero, which is then the anchor
    // itself, even if it moves during the hop.
    transform.SetParent(target);
    engine::tween::LocalJump(transform, engine::kZero, kJumpHeight, 1, kPlaceDuration);
    engine::tween::LocalRotate(transform, engine::kZero, kPlaceDuration);
    items.emplace_back(item);
}

void TransformIdPair::PlaceItemInstant(TransformTransferItem& item) {
    engine::tween::CompleteOf(item.GetTransform());
    TransformExtensions::FitTo(item.GetTransform(), *target);
    items.emplace_back(item);
}

void TransformIdPair::PlaceItems(const Items& list) {
    for (const auto& item : list) PlaceItem(*item);
}

void TransformIdPair::CreateItem(engine::Template& itemTemplate) {
    PlaceItemInstant(*itemTemplate.Instantiate(target).GetComponent<TransformTransferItem>());
}

void TransformIdPair::DestroyItems() {
    for (const auto& item : GetItems()) {
        if (item) engine::Destroy(item->GetObject());
    }
}

void TransformIdPairHandler::CreateItem(std::string_view itemId) {
    engine::Ref<engine::Template> source;
    if (!GameSettings::Current()->customSettings.transformIdFinder.CreateObject(itemId, source)) return;

    // Here the item's own id is the key: an entry pairing "cup" with "hand" puts a new cup on the
    // pair "hand".
    const std::string anchorId = source->Prototype().GetComponent<TransformTransferItem>()->GetTargetId(itemId);
    if (TransformIdPair* pair = nullptr; FindPair(anchorId, pair)) pair->CreateItem(*source);
}

void TransformIdPairHandler::CreateItems(const std::vector<std::string>& itemIds) {
    for (const std::string& itemId : itemIds) CreateItem(itemId);
}

void TransformIdPairHandler::TransferItems(TransformIdPairHandler& receiver) {
    receiver.GetItems(pairs);
    ClearPairs();
}

void TransformIdPairHandler::GetItems(const std::vector<TransformIdPair>& from) {
    for (const TransformIdPair& pair : from) {
        // Works on a copy, since PlaceItem appends to a list and would invalidate the iteration if
        // that were the one being read.
        for (const auto& item : TransformIdPair::Items(pair.items)) {
            if (item) AddItemTo(*item);
        }
    }
}

void TransformIdPairHandler::AddItemTo(TransformTransferItem& item) {
    if (TransformIdPair* pair = nullptr; FindPair(GetTargetId(item), pair)) pair->PlaceItem(item);
}

std::string TransformIdPairHandler::GetTargetId(const TransformTransferItem& item) const {
    return item.GetTargetId(id);
}

bool TransformIdPairHandler::FindPair(std::string_view pairId, TransformIdPair*& pair) {
    const auto found = std::ranges::find(pairs, pairId, &TransformIdPair::id);
    // Points into the vector, so it holds only until pairs is resized. With duplicate ids the
    // first pair wins.
    pair = found != pairs.end() ? &*found : nullptr;
    return pair != nullptr;
}

void TransformIdPairHandler::ClearPairs() {
    for (TransformIdPair& pair : pairs) pair.ClearItems();
}

void TransformIdPairHandler::DestroyItems() {
    for (TransformIdPair& pair : pairs) pair.DestroyItems();
}

}  // namespace game
