#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

/// An object's place in the list of all active objects of its kind, which keeps the order they joined in.
/// Joining and leaving cost next to nothing, however long the list is.
template <class T>
class ActiveList {
public:
    ActiveList() = default;
    ActiveList(const ActiveList&) = delete;
    ActiveList& operator=(const ActiveList&) = delete;
    ~ActiveList() { Leave(); }

    void Set(T* owner, bool active) { active ? Join(owner) : Leave(); }

    /// Valid until an object joins or leaves.
    static std::span<T* const> All() {
        if (Shared().gaps > 0) CloseGaps();
        return Shared().owners;
    }

private:
    static constexpr std::size_t kOut = ~std::size_t{0};

    struct Members {
        std::vector<T*> owners;
        std::vector<ActiveList*> places;
        std::size_t gaps = 0;
    };

    static Members& Shared() {
        static Members& members = *new Members;  // Never freed: members may leave while the process exits.
        return members;
    }

    void Join(T* owner) {
        if (_index != kOut) return;
        Members& members = Shared();
        if (members.gaps > members.owners.size() / 2) CloseGaps();
        _index = members.owners.size();
        members.owners.push_back(owner);
        members.places.push_back(this);
    }

    void Leave() {
        if (_index == kOut) return;
        Shared().places[_index] = nullptr;
        ++Shared().gaps;
        _index = kOut;
    }

    static void CloseGaps() {
        Members& members = Shared();
        std::size_t kept = 0;
        for (std::size_t i = 0; i < members.places.size(); ++i) {
            if (!members.places[i]) continue;
            members.places[kept] = members.places[i];
            members.owners[kept] = members.owners[i];
            members.places[kept]->_index = kept;
            ++kept;
        }
        members.places.resize(kept);
        members.owners.resize(kept);
        members.gaps = 0;
    }

    std::size_t _index = kOut;
};

}  // namespace engine
