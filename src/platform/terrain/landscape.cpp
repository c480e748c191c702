#include "platform/terrain/landscape.h"

#include "platform/content/codecs.h"

namespace Veldra {

void Landscape::Hill::Describe(Schema<Hill>& schema) {
    schema.Field("center", &Hill::center);
    schema.Field("radius", &Hill::radius);
    schema.Field("height", &Hill::height);
    schema.Field("roughness", &Hill::roughness);
}

void Landscape::Region::Describe(Schema<Region>& schema) {
    schema.Field("ground", &Region::ground);
    schema.Field("center", &Region::center);
    schema.Field("radius", &Region::radius);
}

void Landscape::Lake::Describe(Schema<Lake>& schema) {
    schema.Field("name", &Lake::name);
    schema.Field("center", &Lake::center);
    schema.Field("radius", &Lake::radius);
    schema.Field("depth", &Lake::depth);
    schema.Field("hummocks", &Lake::hummocks);
    schema.Field("shore", &Lake::shore);
    schema.Field("color", &Lake::color);
}

void Landscape::River::Describe(Schema<River>& schema) {
    schema.Field("name", &River::name);
    schema.Field("course", &River::course);
    schema.Field("width", &River::width);
    schema.Field("depth", &River::depth);
    schema.Field("color", &River::color);
}

void Landscape::Clearing::Describe(Schema<Clearing>& schema) {
    schema.Field("name", &Clearing::name);
    schema.Field("center", &Clearing::center);
    schema.Field("radius", &Clearing::radius);
    schema.Field("blend", &Clearing::blend);
    schema.Field("worn", &Clearing::worn);
}

void Landscape::Path::Describe(Schema<Path>& schema) {
    schema.Field("course", &Path::course);
    schema.Field("width", &Path::width);
}

void Landscape::Tint::Describe(Schema<Tint>& schema) {
    schema.Field("dark", &Tint::dark);
    schema.Field("light", &Tint::light);
}

void Landscape::Describe(Schema<Landscape>& schema) {
    schema.Field("seed", &Landscape::seed);
    schema.Field("cellsPerSide", &Landscape::cellsPerSide);
    schema.Field("cellSize", &Landscape::cellSize);
    schema.Field("seaLevel", &Landscape::seaLevel);
    schema.Field("seaDepth", &Landscape::seaDepth);
    schema.Field("seaColor", &Landscape::seaColor);
    schema.Field("coast", &Landscape::coast);
    schema.Field("elevations", &Landscape::elevations);
    schema.Field("relief", &Landscape::relief);
    schema.Field("hills", &Landscape::hills);
    schema.Field("regions", &Landscape::regions);
    schema.Field("lakes", &Landscape::lakes);
    schema.Field("rivers", &Landscape::rivers);
    schema.Field("clearings", &Landscape::clearings);
    schema.Field("paths", &Landscape::paths);
    schema.Field("palette", &Landscape::palette);
}

}  // namespace Veldra
