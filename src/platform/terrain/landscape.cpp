/*
 * Registers the members of Landscape and its nested features with a schema, one Describe for each
 * struct. Landscape's own Describe names the lists of features, and the element types describe
 * themselves. A new member needs a line here too, or the schema does not know it.
 */
#include "platform/terrain/landscape.h"

#include "platform/content/codecs.h"

namespace Veldra {

void Landscape::Hill::Describe(Schema<Hill>& schema) {
    schema.Field(VELDRA_MEMBER(Hill, center));
    schema.Field(VELDRA_MEMBER(Hill, radius));
    schema.Field(VELDRA_MEMBER(Hill, height));
    schema.Field(VELDRA_MEMBER(Hill, roughness));
}

void Landscape::Region::Describe(Schema<Region>& schema) {
    schema.Field(VELDRA_MEMBER(Region, ground));
    schema.Field(VELDRA_MEMBER(Region, center));
    schema.Field(VELDRA_MEMBER(Region, radius));
}

void Landscape::Lake::Describe(Schema<Lake>& schema) {
    schema.Field(VELDRA_MEMBER(Lake, name));
    schema.Field(VELDRA_MEMBER(Lake, center));
    schema.Field(VELDRA_MEMBER(Lake, radius));
    schema.Field(VELDRA_MEMBER(Lake, depth));
    // Scales noise that is added to the bed: in the middle of a lake of depth 3, hummocks of 4
    // break the surface where the noise exceeds 0.75.
    schema.Field(VELDRA_MEMBER(Lake, hummocks));
    schema.Field(VELDRA_MEMBER(Lake, shore));
    schema.Field(VELDRA_MEMBER(Lake, color));
}

void Landscape::River::Describe(Schema<River>& schema) {
    schema.Field(VELDRA_MEMBER(River, name));
    schema.Field(VELDRA_MEMBER(River, course));
    schema.Field(VELDRA_MEMBER(River, width));
    schema.Field(VELDRA_MEMBER(River, depth));
    schema.Field(VELDRA_MEMBER(River, color));
}

void Landscape::Clearing::Describe(Schema<Clearing>& schema) {
    schema.Field(VELDRA_MEMBER(Clearing, name));
    schema.Field(VELDRA_MEMBER(Clearing, center));
    schema.Field(VELDRA_MEMBER(Clearing, radius));
    // Comes on top of the radius: 10 and 15 reshape the ground out to 25 from the centre.
    schema.Field(VELDRA_MEMBER(Clearing, blend));
    schema.Field(VELDRA_MEMBER(Clearing, worn));
}

void Landscape::Path::Describe(Schema<Path>& schema) {
    // Holds no heights; the generator takes them from the ground as it stands when the path is
    // laid.
    schema.Field(VELDRA_MEMBER(Path, course));
    schema.Field(VELDRA_MEMBER(Path, width));
}

void Landscape::Tint::Describe(Schema<Tint>& schema) {
    schema.Field(VELDRA_MEMBER(Tint, dark));
    schema.Field(VELDRA_MEMBER(Tint, light));
}

void Landscape::Describe(Schema<Landscape>& schema) {
    schema.Field(VELDRA_MEMBER(Landscape, seed));
    // 100 cells of size 2 make a side of 200 and 101 * 101 = 10201 vertices.
    schema.Field(VELDRA_MEMBER(Landscape, cellsPerSide));
    schema.Field(VELDRA_MEMBER(Landscape, cellSize));
    schema.Field(VELDRA_MEMBER(Landscape, seaLevel));
    schema.Field(VELDRA_MEMBER(Landscape, seaDepth));
    schema.Field(VELDRA_MEMBER(Landscape, seaColor));
    schema.Field(VELDRA_MEMBER(Landscape, coast));
    schema.Field(VELDRA_MEMBER(Landscape, elevations));
    // Also the height above the sea that the inland is based on when there are no elevations.
    schema.Field(VELDRA_MEMBER(Landscape, relief));
    schema.Field(VELDRA_MEMBER(Landscape, hills));
    schema.Field(VELDRA_MEMBER(Landscape, regions));
    schema.Field(VELDRA_MEMBER(Landscape, lakes));
    schema.Field(VELDRA_MEMBER(Landscape, rivers));
    schema.Field(VELDRA_MEMBER(Landscape, clearings));
    schema.Field(VELDRA_MEMBER(Landscape, paths));
    schema.Field(VELDRA_MEMBER(Landscape, palette));
}

}  // namespace Veldra
