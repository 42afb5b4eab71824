#pragma once

#include <vector>

#include "engine/core/fault.h"
#include "engine/core/ref.h"
#include "engine/world/system.h"

namespace engine {

class Animator;
class Timeline;

/// Advances the enabled animators in every frame, and then the timelines, which win over them.
class AnimationSystem final : public System {
public:
    /// Members may come and go while it is being walked.
    template <class T>
    class Roster {
    public:
        void Add(T& member) { _members.emplace_back(member); }

        void Remove(T& member) {
            for (Ref<T>& listed : _members) {
                if (listed == &member) listed = nullptr;
            }
        }

        /// Those who join meanwhile wait for the next frame.
        template <class Visit>
        void ForEach(Visit visit) {
            std::erase(_members, nullptr);
            for (std::size_t i = 0, count = _members.size(); i < count; ++i) {
                if (T* member = _members[i]) Guarded(member, [&] { visit(*member); });
            }
        }

    private:
        std::vector<Ref<T>> _members;
    };

    Roster<Animator> animators;
    Roster<Timeline> timelines;

    void Run(Phase phase) override;
};

}  // namespace engine
