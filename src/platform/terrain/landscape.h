#pragma once

#include <map>

#include "platform/terrain/height_field.h"

namespace Veldra {

template <class T>
class Schema;

/// The hand-placed features that a height field is grown from. Pairs are (x, z); triples are (x, height, z).
struct Landscape {
    struct Hill {
        static void Describe(Schema<Hill>& schema);

        Vec2 center;
        float radius = 50;
        float height = 10;
        /// From 0, a smooth dome, to 1, all crags.
        float roughness = 0;
    };

    /// A roughly round patch of one kind of ground; later ones lie over earlier ones.
    struct Region {
        static void Describe(Schema<Region>& schema);

        GroundKind ground = GroundKind::Forest;
        Vec2 center;
        float radius = 50;
    };

    struct Lake {
        static void Describe(Schema<Lake>& schema);

        std::string name;
        /// The middle of the surface.
        Vec3 center;
        float radius = 20;
        float depth = 3;
        /// The height of bumps in the bed; more than the depth makes islets.
        float hummocks = 0;
        GroundKind shore = GroundKind::Sand;
        Color color;
    };

    struct River {
        static void Describe(Schema<River>& schema);

        std::string name;
        /// Points on the surface, downstream.
        std::vector<Vec3> course;
        float width = 10;
        float depth = 1.5f;
        Color color;
    };

    /// Level ground at an exact height, where nothing is scattered.
    struct Clearing {
        static void Describe(Schema<Clearing>& schema);

        std::string name;
        Vec3 center;
        float radius = 10;
        /// The width of the slope back to the land around.
        float blend = 15;
        /// The share of the radius that is bare earth.
        float worn = 0;
    };

    /// A trail graded evenly between the heights of its points.
    struct Path {
        static void Describe(Schema<Path>& schema);

        std::vector<Vec2> course;
        float width = 3.5f;
    };

    /// Ground is mottled between two colours.
    struct Tint {
        static void Describe(Schema<Tint>& schema);

        Color dark, light;
    };

    static void Describe(Schema<Landscape>& schema);

    int seed = 0;
    int cellsPerSide = 100;
    float cellSize = 2;
    float seaLevel = 0;
    float seaDepth = 8;
    Color seaColor;
    /// The outline of the island.
    std::vector<Vec2> coast;
    /// Spot heights that the inland rolls through.
    std::vector<Vec3> elevations;
    /// The height of the swells on top of those.
    float relief = 4;
    std::vector<Hill> hills;
    std::vector<Region> regions;
    std::vector<Lake> lakes;
    std::vector<River> rivers;
    std::vector<Clearing> clearings;
    std::vector<Path> paths;
    std::map<GroundKind, Tint> palette;
};

HeightField GenerateHeightField(const Landscape& landscape);

}  // namespace Veldra
