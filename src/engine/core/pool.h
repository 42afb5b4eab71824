#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

/// Keeps idle items for reuse, the latest returned first. T is a handle, such as a Ref; an idle item that has come
/// to test false is forgotten.
template <class T>
class Pool {
public:
    std::function<T()> create;
    std::function<void(T)> onTake;
    std::function<void(T)> onReturn;
    std::function<void(T)> onDestroy;
    int maxIdle = 10000;

    T Take() {
        while (!_idle.empty() && !_idle.back()) _idle.pop_back();
        T item = _idle.empty() ? create() : PopIdle();
        if (onTake) onTake(item);
        return item;
    }

    /// An item that is idle already is left alone; one that there is no room for is destroyed.
    void Return(T item) {
        if (IsIdle(item)) return;
        if (onReturn) onReturn(item);
        if (IdleCount() < maxIdle) return _idle.push_back(item);
        if (onDestroy) onDestroy(item);
    }

    /// Destroys the idle items.
    void Clear() {
        while (!_idle.empty()) {
            if (T item = PopIdle(); item && onDestroy) onDestroy(item);
        }
    }

    bool IsIdle(const T& item) const { return std::find(_idle.begin(), _idle.end(), item) != _idle.end(); }
    int IdleCount() const { return static_cast<int>(_idle.size()); }

private:
    T PopIdle() {
        T item = _idle.back();
        _idle.pop_back();
        return item;
    }

    std::vector<T> _idle;
};

}  // namespace engine
