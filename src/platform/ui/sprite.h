#pragma once

#include <string>

#include "platform/content/content.h"
#include "platform/ui/drawing/bitmap.h"

namespace Veldra {

/// An SVG picture, named after its file. A derived class may draw itself by other means.
class Sprite : public Asset {
public:
    static void Describe(Schema<Sprite>& schema) { schema.Field(VELDRA_MEMBER(Sprite, file)).Required(); }

    /// The size that the picture states; only its proportions matter.
    Vec2 Size() const { return size; }
    virtual Bitmap Rasterize(Int2 pixelSize) const;

protected:
    void Finalize(ContentCheck& check) override;

    Vec2 size;

private:
    std::string file;
    std::string svg;
};

}  // namespace Veldra
