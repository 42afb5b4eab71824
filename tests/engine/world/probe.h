#pragma once

#include <map>

#include "support/world_test.h"

namespace engine {

/// Writes its callbacks to a shared journal as "name.callback", and runs what a test has hung on them.
class Probe : public Component {
public:
    inline static std::vector<std::string> journal;
    static std::vector<std::string> Take() { return std::exchange(journal, {}); }

    std::map<std::string, std::function<void()>> on;
    bool notesTicks = false;

    void Note(const std::string& what, bool written = true) {
        if (written) journal.push_back(GetObject().Name() + '.' + what);
        if (on.contains(what)) on[what]();
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step", notesTicks); }
    void OnFrame() override { Note("frame", notesTicks); }
    void OnAfterFrame() override { Note("after", notesTicks); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnLowMemory() override { Note("low memory"); }
    void OnQuit() override { Note("quit"); }
};

class ProbeTest : public support::WorldTest {
protected:
    // The journal is the class's: the last test's world wrote its teardown into it.
    ProbeTest() { Probe::Take(); }

    /// A started probe on a new root, with the journal wiped.
    Probe& Running(const std::string& name) {
        Probe& probe = SceneObject::Create(name).AddComponent<Probe>();
        Step();
        Probe::Take();
        return probe;
    }
};

}  // namespace engine
