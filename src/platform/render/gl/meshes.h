#pragma once

#include <unordered_map>
#include <vector>

#include "platform/render/draw_stats.h"
#include "platform/render/gl/gl.h"
#include "platform/render/mesh_data.h"

namespace Veldra {

/// One drawing of a mesh, as the GPU reads it.
struct Instance {
    Instance(const Mat4& matrix = {}, Color tint = {}) : rows(glm::transpose(matrix)), tint(Pack(tint)) {}

    glm::mat3x4 rows;
    PackedColor tint;
};

/// A mesh on the GPU.
class GpuMesh {
public:
    GpuMesh();
    explicit GpuMesh(const MeshData& mesh) : GpuMesh() { Upload(mesh, GL_STATIC_DRAW); }

    void Upload(const MeshData& mesh, GLenum usage);
    /// Draws it once, as it is.
    void Draw(DrawStats& stats) const;
    void Draw(std::span<const Instance> instances, DrawStats& stats);

private:
    Gl::VertexArray layout;
    Gl::Buffer vertexBuffer, indexBuffer, instanceBuffer;
    int indexCount = 0;
    int instanceCount = 1;
};

/// The models' meshes, sent to the GPU when first drawn.
class GpuMeshes {
public:
    GpuMesh& operator[](const MeshData& mesh) { return meshes.try_emplace(&mesh, mesh).first->second; }

private:
    std::unordered_map<const MeshData*, GpuMesh> meshes;
};

/// Collects meshes to draw, and draws them in few calls: the heaviest instanced, all others merged into one mesh.
class Batcher {
public:
    /// Merging keeps no opacity, so translucent things need a batcher that never merges.
    static constexpr size_t NeverMerge = SIZE_MAX;

    /// What an instance's tint does to the colours of a merged mesh.
    enum class Tinting { Multiply, Replace };

    Batcher(GpuMeshes& meshes, size_t mostInstancedCalls, Tinting tinting = Tinting::Multiply)
        : meshes(meshes), mostInstancedCalls(mostInstancedCalls), tinting(tinting) {}

    void Clear();
    void Add(const MeshData& mesh, const Instance& instance);
    bool IsEmpty() const { return used.empty() && mirrored.empty(); }
    void Draw(DrawStats& stats);

private:
    struct Batch {
        const MeshData* mesh = nullptr;
        std::vector<Instance> instances;

        size_t VertexCount() const { return mesh->vertices.size() * instances.size(); }
    };

    void Merge(const MeshData& mesh, const Instance& instance);

    GpuMeshes& meshes;
    size_t mostInstancedCalls;
    Tinting tinting;
    std::unordered_map<const MeshData*, Batch> batches;
    std::vector<Batch*> used;
    /// A reflection turns triangles inside out, which only merging can undo.
    std::vector<std::pair<const MeshData*, Instance>> mirrored;
    MeshData merged;
    GpuMesh mergedOnGpu;
};

}  // namespace Veldra
