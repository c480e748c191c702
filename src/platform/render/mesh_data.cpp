/*
 * Turns loose coloured triangles into an indexed mesh with flat shading. The GPU takes a
 * triangle's shading from its last corner, so a vertex can carry one shading but serve any number
 * of triangles as a first or second corner. FromFaces drops triangles without area and hands the
 * rest to the Welder, which looks for a vertex to carry each one's shading and adds vertices only
 * when it must.
 */
#include "platform/render/mesh_data.h"

#include <bit>
#include <cmath>
#include <unordered_map>

namespace Veldra {
namespace {

struct PositionHash {
    size_t operator()(Vec3 p) const {
        // Adding zero turns -0 into +0: the two compare equal, so they must hash alike.
        const auto bits = [](float value) { return size_t{std::bit_cast<uint32_t>(value + 0.0f)}; };
        return bits(p.x) * 73856093 ^ bits(p.y) * 19349663 ^ bits(p.z) * 83492791;
    }
};

// The face must have an area, or the division by the length fails; FromFaces sees to that.
MeshVertex ShadingOf(const Face& face) {
    const auto& [a, b, c] = face.corners;
    const Vec3 across = glm::cross(b - a, c - a);
    const Vec3 normal = across / glm::length(across);
    MeshVertex vertex;
    vertex.SetNormal(face.thin ? Normalized(normal + Axis::Up * 1.2f) : normal);
    // Glow takes the place of the colour's alpha, which is lost here.
    vertex.color = Pack(face.color.WithAlpha(face.glow));
    vertex.tinted = face.tinted ? 255 : 0;
    return vertex;
}

class Welder {
public:
    // Tries a vertex that already has this shading, then one that carries none yet, then a new
    // one. For a square of one colour, the first triangle makes three vertices and claims a; the
    // second finds a again and adds only d, four in all.
    void Add(const Face& face) {
        const MeshVertex shading = ShadingOf(face);
        const auto shadedAlike = [&](uint32_t index) {
            const MeshVertex& other = mesh.vertices[index];
            return other.normal == shading.normal && other.color == shading.color && other.tinted == shading.tinted;
        };
        if (TryAdd(face, shading, shadedAlike)) return;
        for (Vec3 corner : face.corners) VertexAt(corner);
        const auto unclaimed = [&](uint32_t index) { return !claimed[index]; };
        if (TryAdd(face, shading, unclaimed)) return;
        // A second vertex at the same place, still unclaimed, so the last try cannot fail.
        AddVertex(face.corners[0]);
        TryAdd(face, shading, unclaimed);
    }

    MeshData mesh;

private:
    /// Adds the face when one of its corners has a vertex that may carry its shading.
    bool TryAdd(const Face& face, MeshVertex shading, const auto& mayCarry) {
        // Any corner may come last, because turning the order round keeps the winding: with a
        // last, the indices are b, c, a.
        for (int last = 0; last < 3; ++last) {
            const auto [begin, end] = byPosition.equal_range(face.corners[last]);
            const auto found = std::find_if(begin, end, [&](const auto& entry) { return mayCarry(entry.second); });
            if (found == end) continue;
            const uint32_t carrier = found->second;
            shading.position = face.corners[last];
            mesh.vertices[carrier] = shading;
            claimed[carrier] = true;
            mesh.indices.push_back(VertexAt(face.corners[(last + 1) % 3]));
            mesh.indices.push_back(VertexAt(face.corners[(last + 2) % 3]));
            mesh.indices.push_back(carrier);
            return true;
        }
        return false;
    }

    // Any vertex at that place will do, whatever shading it carries, as the caller uses it only
    // for a first or second corner.
    uint32_t VertexAt(Vec3 position) {
        const auto found = byPosition.find(position);
        return found != byPosition.end() ? found->second : AddVertex(position);
    }

    uint32_t AddVertex(Vec3 position) {
        const auto index = static_cast<uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({position});
        claimed.push_back(false);
        byPosition.emplace(position, index);
        return index;
    }

    std::unordered_multimap<Vec3, uint32_t, PositionHash> byPosition;
    std::vector<bool> claimed;
};

}  // namespace

PackedColor Pack(Color color) {
    const auto byte = [](float value) { return static_cast<uint8_t>(std::lround(Clamp01(value) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

MeshData MeshData::FromFaces(std::span<const Face> faces) {
    Welder welder;
    for (const Face& face : faces) {
        const auto& [a, b, c] = face.corners;
        if (SqrLength(glm::cross(b - a, c - a)) > 0) welder.Add(face);
    }
    return std::move(welder.mesh);
}

Bounds BoundsOf(std::span<const Face> faces) {
    if (faces.empty()) return {};
    // Starts from a real corner; starting from an empty box would pull in the origin.
    Bounds bounds{faces[0].corners[0], faces[0].corners[0]};
    for (const Face& face : faces) {
        for (Vec3 corner : face.corners) bounds.Include(corner);
    }
    return bounds;
}

}  // namespace Veldra
