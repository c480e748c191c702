#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <vector>

#include "platform/content/content.h"
#include "platform/render/mesh_data.h"
#include "platform/render/shapes/shape.h"

namespace Veldra {

/// A thing's look, assembled from shapes. Its geometry is built when first asked for, on any thread, with no display.
class Model : public Asset {
public:
    static constexpr int LevelCount = 3;

    static void Describe(Schema<Model>& schema);

    const Bounds& LocalBounds() const { return Measured().bounds; }
    /// Of the sphere around its bounds.
    float Radius() const { return Measured().radius; }
    /// Three corners each, clockwise seen from outside. Leaves are left out: nothing bumps into them.
    const std::vector<Vec3>& Triangles() const;

    /// Level 0 is the finest.
    const MeshData& Mesh(int level) const;
    const std::vector<Shape>& ShapesAt(int level) const;
    /// Of the mesh at that level, which a stand-in may make larger than `LocalBounds`.
    const Bounds& MeshBounds(int level) const;
    bool Sways() const { return sway != 0; }
    /// The level of detail that is enough from this far away.
    int LevelAt(float distance, float scale) const;
    float DrawDistance(float scale) const;
    /// A box that every level of detail fills solidly, which hides what is behind it; none when empty.
    const Bounds& Occluder() const { return occluder; }
    bool Occludes() const { return occluder.Size().x > 0; }

protected:
    void Finalize(ContentCheck& check) override;

private:
    struct Measures {
        Bounds bounds;
        float radius = 0;
    };

    template <class T>
    class Lazy {
    public:
        const T& Get(const auto& make) const {
            if (!ready.load(std::memory_order_acquire)) {
                std::call_once(once, [&] { value = make(); });
                ready.store(true, std::memory_order_release);
            }
            return value;
        }

    private:
        mutable std::atomic<bool> ready = false;
        mutable std::once_flag once;
        mutable T value;
    };

    const Measures& Measured() const;
    float LevelStart(int level, float scale) const;
    MeshData BuildMesh(int level) const;
    void BreakCycles(std::vector<Shape>& nested, ContentCheck& check);

    std::vector<Shape> shapes, far;
    float sway = 0;
    float drawDistance = 0;
    Vec3 occluderAt, occluderSize;
    Bounds occluder;

    Lazy<Measures> measures;
    Lazy<std::vector<Vec3>> triangles;
    std::array<Lazy<MeshData>, LevelCount> meshes;
    std::array<Lazy<Bounds>, LevelCount> meshBounds;
};

}  // namespace Veldra
