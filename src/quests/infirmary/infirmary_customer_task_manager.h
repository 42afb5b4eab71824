#pragma once

#include <deque>

#include "foundation/core/singleton.h"

namespace game {

class InfirmaryBed;

/// The beds whose items have all arrived, oldest first, for the doctors to take. It belongs to the infirmary scene.
class InfirmaryCustomerTaskManager : public KelvoStudio::Singleton<InfirmaryCustomerTaskManager> {
public:
    /// A bed was queued.
    inline static engine::Event<> OnBedStateChanged;

    InfirmaryCustomerTaskManager() { dontDestroy = false; }

    void EnqueueBed(InfirmaryBed& bed);
    /// Takes the oldest bed. False when none waits.
    bool GetBed(engine::Ref<InfirmaryBed>& bed);
    /// Drops every entry of a bed whose patient has gone.
    void RemoveBed(const InfirmaryBed& bed);
    int Count() const { return static_cast<int>(_beds.size()); }
    bool Contains(const InfirmaryBed& bed) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnFulled(InfirmaryBed& bed) { EnqueueBed(bed); }

    std::deque<engine::Ref<InfirmaryBed>> _beds;
};

}  // namespace game
