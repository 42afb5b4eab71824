#pragma once

#include "engine/world/component.h"

namespace game {

/// The analytics of share to earn: the button seen and pressed, and each paid share.
class NativeShareEventHandler : public engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnShow();
    void OnInviteClick();
    void OnRewardClaim(int sharedCount);
};

}  // namespace game
