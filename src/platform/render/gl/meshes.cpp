/*
 * Keeps meshes on the GPU and draws them, either directly or gathered into batches. Each mesh has
 * a vertex array that remembers its buffers and inputs, so a draw only has to bind that. A batcher
 * files instances by mesh between a clear and a draw, then instances some and bakes the rest into
 * one mesh on the CPU. Drawing leaves the collected instances in place, so the same batches can be
 * drawn several times.
 */
#include "platform/render/gl/meshes.h"

namespace Veldra {
namespace {

/// Software drawing sets triangles up on the calling thread and fills them in on others, which begin only at a flush:
/// handing over this many at a time keeps those busy while the rest are set up, instead of leaving them all to the
/// end of the frame. Each flush costs the calling thread a little too, and one every 30,000 to 60,000 triangles
/// measured best; a GPU hardly notices them.
constexpr int HandOverTriangles = 45000;

}  // namespace

GpuMesh::GpuMesh() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    Gl::Attribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    Gl::Attribute(1, 4, GL_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    Gl::Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, tinted));
    // This one instance is what a mesh drawn without any of its own reads, as the count starts at
    // 1. The upload also leaves the instance buffer bound, which the inputs below attach to.
    Gl::Upload(GL_ARRAY_BUFFER, instanceBuffer, std::array{Instance()});
    // The three rows take locations 4 to 6, at byte offsets 0, 16 and 32.
    for (int row = 0; row < 3; ++row) Gl::Attribute(4 + row, 4, GL_FLOAT, sizeof(Instance), row * sizeof(Vec4), true);
    Gl::Attribute(7, 4, GL_UNSIGNED_BYTE, sizeof(Instance), offsetof(Instance, tint), true);
}

void GpuMesh::Upload(const MeshData& mesh, GLenum usage) {
    // The index buffer's binding is stored in the vertex array, so this must be bound before the
    // indices are uploaded.
    glBindVertexArray(layout);
    Gl::Upload(GL_ARRAY_BUFFER, vertexBuffer, mesh.vertices, usage);
    Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, mesh.indices, usage);
    indexCount = static_cast<int>(mesh.indices.size());
}

void GpuMesh::Draw(DrawStats& stats) const {
    if (indexCount == 0) return;
    glBindVertexArray(layout);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, instanceCount);
    stats.CountDraw(indexCount / 3 * instanceCount);
    // With 30,000 triangles drawn since the last flush, a draw of 20,000 more makes 50,000 and
    // flushes.
    if (stats.triangles - stats.handedOver < HandOverTriangles) return;
    glFlush();
    stats.handedOver = stats.triangles;
}

void GpuMesh::Draw(std::span<const Instance> instances, DrawStats& stats) {
    Gl::Upload(GL_ARRAY_BUFFER, instanceBuffer, instances);
    instanceCount = static_cast<int>(instances.size());
    Draw(stats);
}

void Batcher::Clear() {
    // The batches stay in the map, so their vectors keep their memory for the next round.
    for (Batch* batch : used) batch->instances.clear();
    used.clear();
    mirrored.clear();
}

void Batcher::Add(const MeshData& mesh, const Instance& instance) {
    if (mesh.indices.empty()) return;
    // Transposing does not change a determinant, so the rows serve as well as the matrix: a scale
    // of (-1, 1, 1) gives -1.
    if (glm::determinant(Mat3(instance.rows)) < 0) {
        mirrored.emplace_back(&mesh, instance);
        return;
    }
    Batch& batch = batches[&mesh];
    batch.mesh = &mesh;
    // An empty batch is not yet in the list, so each is listed once. The pointer stays good as the
    // map grows, because its elements do not move.
    if (batch.instances.empty()) used.push_back(&batch);
    batch.instances.push_back(instance);
}

void Batcher::Draw(DrawStats& stats) {
    if (used.size() > mostInstancedCalls) std::ranges::sort(used, std::greater(), &Batch::VertexCount);
    merged.vertices.clear();
    merged.indices.clear();
    for (const auto& [mesh, instance] : mirrored) Merge(*mesh, instance);
    // Swapping two corners turns a triangle over: 0, 1, 2 becomes 1, 0, 2. It must happen before
    // the loop below merges meshes that already face the right way.
    for (size_t i = 0; i < merged.indices.size(); i += 3) std::swap(merged.indices[i], merged.indices[i + 1]);
    size_t calls = 0;
    for (const Batch* batch : used) {
        // With a limit of 36 and 40 batches, the last 4 are merged; with a limit of 0 all are.
        if (++calls <= mostInstancedCalls) {
            meshes[*batch->mesh].Draw(batch->instances, stats);
        } else {
            for (const Instance& instance : batch->instances) Merge(*batch->mesh, instance);
        }
    }
    if (merged.indices.empty()) return;
    mergedOnGpu.Upload(merged, GL_STREAM_DRAW);
    mergedOnGpu.Draw(stats);
}

void Batcher::Merge(const MeshData& mesh, const Instance& instance) {
    const auto firstVertex = static_cast<uint32_t>(merged.vertices.size());
    // Indices count from the mesh's own first vertex: behind 100 merged vertices, 3 becomes 103.
    for (uint32_t index : mesh.indices) merged.indices.push_back(firstVertex + index);
    for (MeshVertex vertex : mesh.vertices) {
        // Does on the CPU what the vertex shader does with an instance. The fourth component, 1
        // for a place and 0 for a normal, decides whether the translation counts.
        vertex.position = Vec4(vertex.position, 1) * instance.rows;
        vertex.SetNormal(Normalized(Vec4(vertex.normal[0], vertex.normal[1], vertex.normal[2], 0) * instance.rows));
        if (tinting == Tinting::Replace) {
            vertex.color = instance.tint;
        } else if (vertex.tinted) {
            for (int channel = 0; channel < 3; ++channel) {
                // A tint of 255 keeps a channel, and 128 turns 200 into 100. The fourth channel is
                // left alone, since the shaders read it as glow.
                vertex.color[channel] = static_cast<uint8_t>(vertex.color[channel] * instance.tint[channel] / 255);
            }
        }
        merged.vertices.push_back(vertex);
    }
}

}  // namespace Veldra
