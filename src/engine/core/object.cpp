#include "engine/core/object.h"

#include <vector>

#include "engine/core/type_name.h"

namespace engine {
namespace {

// Slot 0 belongs to nobody and never has generation 0, so an empty handle is never alive.
uint32_t emptySlot = 1;

struct Slots {
    std::vector<uint32_t> generations{1};
    std::vector<uint32_t> free;
    int lastInstanceId = 0;
};

Slots& GetSlots() {
    // Never freed: static objects may be destroyed, or test a handle, at any point of the program's exit.
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

uint32_t* Handle::generations = &emptySlot;

Object::Object() {
    Slots& slots = GetSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        Handle::generations = slots.generations.data();
    }
    _handle = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
    _instanceId = ++slots.lastInstanceId;
}

Object::~Object() { Retire(); }

std::string Object::LogName() const { return TypeName(typeid(*this)); }

void Object::Retire() {
    if (!_handle.IsAlive()) return;
    ++Handle::generations[_handle.slot];
    GetSlots().free.push_back(_handle.slot);
}

}  // namespace engine
