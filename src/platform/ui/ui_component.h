#pragma once

#include "platform/scene/component.h"

namespace Veldra {

class RectTransform;

/// How much of the interface has to be worked out again; each includes those before it.
enum class UiChange { None, Paint, Layout, Structure };

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The point of a rectangle that an alignment names, from (0, 0) at the bottom left to (1, 1).
Vec2 AlignPoint(Align align);

/// Distances from four edges. In content: one number, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
    Vec2 leftBottom, rightTop;

    Vec2 Total() const { return leftBottom + rightTop; }
};

template <>
struct Codec<Insets> {
    static void Read(Reader& reader, const Json& json, Insets& insets);
};

/// Base of the components that make up the interface.
class UiComponent : public Component {
public:
    /// The rectangle of this component's object.
    RectTransform& Rectangle() const;

protected:
    void OnEnable() override { Invalidate(UiChange::Structure); }
    void OnDisable() override { Invalidate(UiChange::Structure); }

    void Invalidate(UiChange change) const;
    /// Stores the value, and invalidates only if it is new. Answers whether it was.
    template <class T>
    bool Change(T& field, const std::type_identity_t<T>& value, UiChange change = UiChange::Paint) {
        if (field == value) return false;
        field = value;
        Invalidate(change);
        return true;
    }
};

}  // namespace Veldra
