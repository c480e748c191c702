#pragma once

#include <filesystem>
#include <vector>

#include "platform/render/mesh_data.h"

namespace Veldra {

/// Pixels in rows from the top.
struct Picture {
    explicit Picture(Int2 size) : size(size), pixels(static_cast<size_t>(size.x) * size.y) {}

    PackedColor& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
    const PackedColor& At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }
    /// Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

    Int2 size;
    std::vector<PackedColor> pixels;
};

}  // namespace Veldra
