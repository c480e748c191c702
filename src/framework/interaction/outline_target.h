#pragma once

#include <span>

#include "framework/models/models_holder.h"

namespace Veldra {

class MeshRenderer;

/// Something that can be drawn with a coloured outline.
class IOutlineTarget {
public:
    /// The index of the outline's colour.
    virtual int GetColor() const = 0;
    virtual std::span<const Ref<MeshRenderer>> GetRenderers() const = 0;

    /// To be raised when the target goes away, so that its outline is dropped.
    Event<IOutlineTarget&> OnDeactivate;

protected:
    ~IOutlineTarget() = default;
};

}  // namespace Veldra
