#pragma once

#include "platform/core/math.h"

namespace Veldra {

/// The kinds of tool. Content names them, and Pickaxe is 0, Hatchet 1: add new kinds at the end.
enum class ToolType { Pickaxe, Hatchet };

/// Something in the world that one type of tool works: a resource that it mines, a buried chest that it digs up.
/// The player's tools know their targets by this alone.
class IToolTarget {
public:
    /// The type of tool that works it; others only strike it.
    virtual ToolType GetToolType() const = 0;
    /// One hit of a tool of its type at that point. `mineRate` is how much of a resource the tool takes a hit; a
    /// target that is not mined by amount ignores it.
    virtual void ToolUse(float mineRate, Vec3 hitPoint) = 0;
    /// Whether it lies beneath the object's other targets, as a chest buried under a tree: a tool and its hint
    /// turn to it only after those.
    virtual bool LiesBeneath() const { return false; }

protected:
    ~IToolTarget() = default;
};

}  // namespace Veldra
