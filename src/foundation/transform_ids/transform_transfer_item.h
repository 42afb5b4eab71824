#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/world/component.h"

namespace game {

struct PairedId {
    /// A holder's id, or the item's own.
    std::string id1;
    /// The anchor to use there.
    std::string id2;
};

class PairedIdObject : public engine::Component {
public:
    // Authored.
    PairedId pairedId;

    bool IsId1Valid(std::string_view id) const { return pairedId.id1 == id; }
    bool IsId2Valid(std::string_view id) const { return pairedId.id2 == id; }
};

/// A carried object. It knows which anchor it belongs at for each kind of holder.
class TransformTransferItem : public engine::Component {
public:
    // Authored.
    std::vector<PairedId> ids;

    /// Empty when there is no entry for the id.
    std::string GetTargetId(std::string_view id) const;
    bool Id1Contains(std::string_view id, std::string& id2, bool logEnabled = false) const;
};

/// A transform with a pose to put it back to.
struct TransformSaveData {
    engine::Ref<engine::Transform> transform;
    engine::Vector3 position;
    engine::Quaternion rotation;
};

}  // namespace game
