/*
 * Loads the quarry's settings through a function-local static, so the file is read and checked on
 * the first call and later callers share one constant object. If a check throws, the static stays
 * uninitialised and the next call reads the file again.
 */
#include "content/scenes/quest_mine/tuning.h"

#include <stdexcept>

#include "engine/data/asset_file.h"

namespace content {
namespace {

void CheckSwing(const game::ResourceHitSetting& swing) {
    if (swing.id.empty() || swing.radius <= 0 || swing.damage <= 0)
        throw std::runtime_error("quest_mine.json: a swing needs an id, a radius and some damage");
}

}  // namespace

const QuestMineTuning& QuestMineTuningFile() {
    static const QuestMineTuning tuning = [] {
        auto file = engine::ReadAssetFile<QuestMineTuning>("quest_mine.json");
        if (file.rock.id.empty() || file.rock.health <= 0 || file.rock.items.empty())
            throw std::runtime_error("quest_mine.json: the rock needs an id, health and ore");
        // A wait or a pay of zero passes; only negative ones are refused.
        if (!file.cart.IsValid() || file.cart.waitDuration < 0 || file.cart.money < 0)
            throw std::runtime_error("quest_mine.json: the cart needs a load");
        CheckSwing(file.playerHit);
        CheckSwing(file.workerHit);
        if (file.playerGather <= 0) throw std::runtime_error("quest_mine.json: the player must reach the ore");
        return file;
    }();
    return tuning;
}

}  // namespace content
