#pragma once

#include <string>
#include <vector>

#include "platform/content/codecs.h"

namespace Veldra {

class Model;

enum class ShapeKind { Box, Wedge, Sphere, Blob, Torus, Cylinder, Cone, Leaf, Lathe, Extrude, Tube, Model, Group };

/// One primitive of a model, or a group of them, with what is done to it. docs/models.md explains every field.
struct Shape {
    struct Recolor {
        Color from, to;
    };
    struct Ring {
        int count = 1;
        float radius = 0;
        float arc = 360;
    };
    struct Scatter {
        int count = 0;
        float radius = 0;
    };
    struct Row {
        int count = 1;
        Vec3 step;
    };

    ShapeKind kind = ShapeKind::Group;
    /// The primitive's own measures; a round one has its bottom radius, height and top radius here.
    Vec3 size;
    std::vector<Vec3> points;
    const Model* model = nullptr;
    std::vector<Shape> members;

    int sides = 7;
    /// 0 leaves the number to the builder.
    int segments = 0;
    float bevel = 0, depth = 0.05f, notch = 0, fold = 15;
    std::vector<float> radii{0.05f};

    std::vector<Color> colors;
    std::vector<Recolor> recolors;
    float mottle = 0.04f, glow = 0;
    bool untinted = false, detail = false;

    Vec2 taper{1, 1};
    float twist = 0, bend = 0, jitter = 0;
    int seed = 0;
    Vec3 scale{1, 1, 1}, rotation;
    Ring ring;
    Scatter scatter;
    Row row;
    float vary = 0;
    std::vector<Vec3> places{Vec3{}};
    std::string mirror;
};

template <>
struct Codec<Shape> {
    static void Read(Reader& reader, const Json& json, Shape& shape);
};

/// How finely shapes are turned into triangles.
struct ShapeDetail {
    /// 0 is the finest.
    int level = 0;
    /// Shapes that measure less than this across are left out.
    float smallestSize = 0;
};

}  // namespace Veldra
