#pragma once

#include <vector>

namespace game {

enum class ListIterationMode { Sequential, PingPong };

/// Hands out the items of a list in turn, wrapping around or bouncing back and forth.
template <class T>
class ListIterator {
public:
    explicit ListIterator(ListIterationMode mode = ListIterationMode::Sequential) : _listIterationMode(mode) {}
    ListIterator(std::vector<T> list, ListIterationMode mode) : items(std::move(list)), _listIterationMode(mode) {}

    /// The owner edits the list here, and calls `Reset` after shortening it.
    std::vector<T> items;

    const T& CurrentItem() const { return _currentItem; }

    bool GetNextItem(T& item) {
        if (items.empty()) {
            item = T{};
            return false;
        }
        item = _currentItem = items.at(_index);
        Advance();
        return true;
    }

    void Reset() {
        _index = 0;
        _direction = 1;
    }

    void SetItems(std::vector<T> newItems) {
        items = std::move(newItems);
        Reset();
    }

private:
    void Advance() {
        const int count = static_cast<int>(items.size());
        const int next = _index + _direction;
        if (_listIterationMode == ListIterationMode::Sequential) {
            _index = next % count;
        } else if (next < 0 || next >= count) {
            _direction = -_direction;  // The cursor stays, so each end comes up twice.
        } else {
            _index = next;
        }
    }

    ListIterationMode _listIterationMode;
    int _index = 0;
    int _direction = 1;
    T _currentItem{};
};

}  // namespace game
