#pragma once

#include <string>

#include "platform/content/content.h"
#include "platform/ui/drawing/bitmap.h"

namespace Veldra {

/// An SVG picture, named after its file.
class Sprite : public Asset {
public:
    static void Describe(Schema<Sprite>& schema) { schema.Field("file", &Sprite::file).Required(); }

    /// The size that the picture states; only its proportions matter.
    Vec2 Size() const { return size; }
    Bitmap Rasterize(Int2 pixelSize) const;

protected:
    void Finalize(ContentCheck& check) override;

private:
    std::string file;
    std::string svg;
    Vec2 size;
};

}  // namespace Veldra
