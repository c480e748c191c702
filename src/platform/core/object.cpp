#include "platform/core/object.h"

#include <algorithm>
#include <utility>

namespace Veldra {
namespace {

// The table is never freed, since objects with static storage may outlive any owner it could have.
uint32_t slotCapacity = 0;
uint32_t slotsUsed = 1;  // Slot 0 stands for "no object".
uint32_t firstFreeSlot = 0;

}  // namespace

Object::Slot* Object::slots = nullptr;

Object::Object() {
    uint32_t index = firstFreeSlot;
    if (index != 0) {
        firstFreeSlot = slots[index].nextFree;
    } else {
        if (slotsUsed >= slotCapacity) {
            const uint32_t grownCapacity = std::max(1024u, slotCapacity * 2);
            Slot* grown = new Slot[grownCapacity];
            std::copy_n(slots, slotCapacity, grown);
            delete[] std::exchange(slots, grown);
            slotCapacity = grownCapacity;
        }
        index = slotsUsed++;
    }
    slots[index].object = this;
    handle = {index, slots[index].generation};
}

Object::~Object() { ReleaseHandle(); }

void Object::ReleaseHandle() {
    if (!handle.Resolve()) return;
    slots[handle.index] = {nullptr, handle.generation + 1, firstFreeSlot};
    firstFreeSlot = handle.index;
}

void EmptyReference::Throw(std::string_view typeName) {
    throw EmptyReference(fmt::format("used an empty reference to {}", typeName));
}

}  // namespace Veldra
