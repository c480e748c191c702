#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string_view>

#include "platform/core/names.h"

namespace Veldra {

class Object;

/// A slot in the table of live objects, and which of that slot's occupants is meant.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;

    /// The object, or none once it is gone.
    Object* Resolve() const;
    auto operator<=>(const Handle&) const = default;
};

/// Anything that a `Ref`, a listener, a routine or a tween can name without owning it. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle GetHandle() const { return handle; }

protected:
    /// Makes every reference read as empty now, ahead of the destructor.
    void ReleaseHandle();

private:
    friend Handle;

    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 0;
        uint32_t nextFree = 0;
    };

    static Slot* slots;

    Handle handle;
};

inline Object* Handle::Resolve() const {
    if (index == 0) return nullptr;
    const Object::Slot& slot = Object::slots[index];
    return slot.generation == generation ? slot.object : nullptr;
}

/// Thrown by `->` on an empty reference. The engine logs it and goes on with the next callback.
class EmptyReference : public std::logic_error {
public:
    [[noreturn]] static void Throw(std::string_view typeName);

private:
    using logic_error::logic_error;
};

/// Names an object, or an interface of one, and reads as empty once that object is destroyed. This is what a field
/// holds; a raw pointer is good until the end of the frame only. `T` may be incomplete where the field is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle(HandleOf(target)) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : handle(other.GetHandle()) {}

    /// For a handle known to name a `T`.
    static Ref FromHandle(Handle handle) {
        Ref ref;
        ref.handle = handle;
        return ref;
    }

    T* Get() const {
        if constexpr (std::derived_from<T, Object>) {
            return static_cast<T*>(handle.Resolve());
        } else {
            return dynamic_cast<T*>(handle.Resolve());
        }
    }

    T& operator*() const {
        T* target = Get();
        if (!target) EmptyReference::Throw(TypeName<T>());
        return *target;
    }

    T* operator->() const { return &**this; }
    operator T*() const { return Get(); }
    explicit operator bool() const { return handle.Resolve() != nullptr; }
    Handle GetHandle() const { return handle; }

    /// References keep their identity after their object is gone, so they are safe as keys.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return handle == other.GetHandle();
    }
    template <class U>
    bool operator==(U* target) const {
        return Get() == target;
    }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator<(const Ref& other) const { return handle < other.handle; }

private:
    static Handle HandleOf(T* target) {
        const auto* object = dynamic_cast<const Object*>(target);
        return object ? object->GetHandle() : Handle{};
    }

    Handle handle;
};

}  // namespace Veldra

template <class T>
struct std::hash<Veldra::Ref<T>> {
    size_t operator()(const Veldra::Ref<T>& ref) const { return ref.GetHandle().index; }
};
