#pragma once

#include "platform/scene/component.h"

namespace Veldra {

/// For the creation step of a component of which there is one: makes `self` the `instance` unless a live one exists,
/// and answers whether it did.
template <std::derived_from<Component> T>
bool ClaimInstance(Ref<T>& instance, T* self) {
    if (instance && !instance->Owner().IsDestroyed()) return false;
    instance = self;
    return true;
}

}  // namespace Veldra
