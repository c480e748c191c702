#pragma once

#include "platform/ui/drawing/draw_list.h"
#include "platform/ui/rect_transform.h"

namespace Veldra {

/// What a graphic is given to draw itself with.
struct Painter {
    DrawList& list;
    Atlas& atlas;
    DrawList::Brush brush;
    Rect rect;
    /// Screen pixels for one unit, leaving out the objects' own scale so that animations rasterise nothing anew.
    float pixelsPerUnit;
    float shade;

    void Quad(const Rect& quad, int page, const Rect& uv, Color bottom, Color top) const {
        const Color tint{shade, shade, shade, 1};
        list.AddQuad(brush, quad, page, uv, bottom * tint, top * tint);
    }
    void Quad(const Rect& quad, const AtlasRegion& region, Color color) const {
        Quad(quad, region.page, {region.uvMin, region.uvMax}, color, color);
    }
    /// The nearest point that lies on a corner of a screen pixel.
    Vec2 Snap(Vec2 point) const {
        return brush.toScreen.IsUpright() ? brush.toScreen.Inverse(glm::round(brush.toScreen(point))) : point;
    }
};

/// Something that is drawn in its rectangle. It catches no touches by itself.
class Graphic : public UiComponent {
public:
    static void Describe(Schema<Graphic>& schema) { schema.Field(VELDRA_MEMBER(Graphic, color)); }

    Color GetColor() const { return color; }
    void SetColor(Color value) { Change(color, value); }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    virtual void Paint(const Painter& painter) = 0;
    /// The room its content asks for; `width` is the rectangle's, and known only for axis 1.
    virtual float PreferredSize(int /*axis*/, float /*width*/) { return 0; }

private:
    Color color;
};

}  // namespace Veldra
