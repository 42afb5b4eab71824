#pragma once

#include <set>
#include <string>

namespace game {

/// A switch that is on while nobody holds it off. It is off until its first change.
class ActivityStateChecker {
public:
    bool IsActive() const { return _isActive; }

    void SetState(bool state, const std::string& id) { state ? SetEnabled(id) : SetDisabled(id); }

    void SetEnabled(const std::string& id) {
        _idList.erase(id);
        _isActive = _idList.empty();
    }

    void SetDisabled(const std::string& id) {
        _idList.insert(id);
        _isActive = false;
    }

private:
    std::set<std::string> _idList;
    bool _isActive = false;
};

}  // namespace game
