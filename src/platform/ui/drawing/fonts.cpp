/*
 * Looks up two font files on disk, opens them with FreeType and serves advances and glyph pictures
 * from them. Advances do not depend on the size and are remembered for each weight, while pictures
 * are rendered anew on every call. Rendering changes the size and the glyph slot of the shared
 * face, so calls must not overlap.
 */
#include "platform/ui/drawing/fonts.h"

#include <array>
#include <filesystem>
#include <stdexcept>
#include <unordered_map>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

namespace Veldra {
namespace {

constexpr std::array FontFolders{"/usr/share/fonts/truetype/roboto", "/usr/share/fonts", "/usr/local/share/fonts",
                                 "/system/fonts"};
// In the order of FontWeight, whose value is the index into the opened faces.
constexpr std::array FontFiles{"Roboto-Regular.ttf", "Roboto-Bold.ttf"};
constexpr float UnitsPerPixel = 64;

std::filesystem::path FindFont(const std::string& fileName) {
    for (const char* folder : FontFolders) {
        std::error_code missing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
            if (entry.path().filename() == fileName) return entry.path();
        }
    }
    return {};
}

}  // namespace

struct Fonts::Faces {
    struct Face {
        FT_Face handle = nullptr;
        std::unordered_map<char32_t, float> advances;
    };

    // This also closes the faces that were opened from the library, so their handles need no
    // release of their own.
    ~Faces() { FT_Done_FreeType(library); }
    Face& Of(FontWeight weight) { return byWeight[static_cast<size_t>(weight)]; }

    FT_Library library = nullptr;
    std::array<Face, FontFiles.size()> byWeight;
};

Fonts::Fonts() : faces(std::make_unique<Faces>()) {
    FT_Init_FreeType(&faces->library);
    for (size_t index = 0; index < FontFiles.size(); ++index) {
        const std::string fileName = FontFiles[index];
        // A font that was not found arrives as an empty path, which fails to open and so ends in
        // the exception.
        if (FT_New_Face(faces->library, FindFont(fileName).c_str(), 0, &faces->byWeight[index].handle) != 0) {
            throw std::runtime_error("the font " + fileName + " is not installed");
        }
    }
}

Fonts::~Fonts() = default;

float Fonts::Advance(char32_t character, FontWeight weight) {
    Faces::Face& face = faces->Of(weight);
    const auto [entry, isNew] = face.advances.try_emplace(character);
    if (isNew) {
        FT_Fixed units = 0;
        FT_Get_Advance(face.handle, FT_Get_Char_Index(face.handle, character), FT_LOAD_NO_SCALE, &units);
        // An advance of 1024 units in an em of 2048 is kept as 0.5.
        entry->second = static_cast<float>(units) / face.handle->units_per_EM;
    }
    return entry->second;
}

GlyphPicture Fonts::Rasterize(char32_t character, FontWeight weight, int pixelSize, float spread) {
    FT_Face face = faces->Of(weight).handle;
    FT_Set_Pixel_Sizes(face, 0, pixelSize);
    if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_GlyphSlot glyph = face->glyph;
    const auto spreadUnits = static_cast<FT_Pos>(spread * UnitsPerPixel);
    // Emboldening grows the outline to the right and upwards, so it gets the spread of both sides
    // and is then moved back by one: a spread of 2 pixels grows it by 4 and shifts it by -2.
    FT_Outline_Embolden(&glyph->outline, 2 * spreadUnits);
    FT_Outline_Translate(&glyph->outline, -spreadUnits, -spreadUnits);
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    // The empty border lets the picture sit between pixels without losing its edge.
    const Int2 size(glyph->bitmap.width, glyph->bitmap.rows);
    // With a top of 10 and 12 rows the glyph's lower edge is at -2, and the border moves the
    // picture's to -3.
    GlyphPicture picture{Bitmap(size + 2), Vec2(glyph->bitmap_left - 1, glyph->bitmap_top - size.y - 1)};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            picture.bitmap.At(x + 1, y + 1) = Pixel::White(glyph->bitmap.buffer[y * glyph->bitmap.pitch + x]);
        }
    }
    return picture;
}

}  // namespace Veldra
