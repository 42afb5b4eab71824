#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Names one object for as long as it lives. A slot is reused, but never with the same generation.
struct Handle {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const { return generations[slot] == generation; }
    bool IsEmpty() const { return slot == 0; }
    bool operator==(const Handle&) const = default;

    static uint32_t* generations;
};

/// Base of everything that a Ref can point at: scene objects, components and assets. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle GetHandle() const { return _handle; }

    /// Unique within a run, and ascending in order of construction.
    int InstanceId() const { return _instanceId; }

    /// How the log refers to this object.
    virtual std::string LogName() const;

protected:
    /// Makes every Ref to this object test false, ahead of its destructor.
    void Retire();

private:
    Handle _handle;
    int _instanceId;
};

}  // namespace engine
