/*
 * Photographs models and templates whose names match a pattern and lays them out in numbered PNG
 * sheets. Matching templates and models are first gathered as lists of draw items. A single
 * `Studio` then renders each one into an offscreen window, shrinks the photo into its cell and
 * writes the name and measures over it. The photo is larger than the cell by the oversampling
 * factor, and the window, the averaging and the cell loop all depend on that same factor.
 */
#include "tour/contact_sheet.h"

#include <regex>

#include "driver/game_driver.h"
#include "platform/host/window.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/ui/drawing/fonts.h"

namespace Veldra {
namespace {

constexpr int SheetWidth = 1600;
constexpr size_t MostPerSheet = 24;
/// Each cell is drawn this many times larger, for smooth edges.
constexpr int Oversampling = 2;

// What fills one cell: a template may bring many items, each with its own world matrix, while a
// bare model brings one.
struct Exhibit {
    std::string name;
    std::vector<DrawItem> items;
};

// An inactive child is skipped with everything below it, whereas a disabled renderer leaves out
// only its own mesh and its children are still visited. The active flag of the object passed in
// isn't looked at.
void CollectItems(const GameObject& object, std::vector<DrawItem>& items) {
    const auto* renderer = object.GetComponent<MeshRenderer>();
    if (renderer && renderer->Enabled() && renderer->GetModel()) {
        items.push_back({renderer->GetModel(), object.WorldMatrix(), renderer->Tint()});
    }
    for (const GameObject* child : object.Children()) {
        if (child->ActiveSelf()) CollectItems(*child, items);
    }
}

/// A template takes the place of a model of the same name.
std::vector<Exhibit> FindExhibits(const std::regex& names) {
    std::vector<Exhibit> exhibits;
    for (const TemplateAsset* asset : ShippedContent().All<TemplateAsset>()) {
        if (asset->Name().empty() || !std::regex_match(asset->Name(), names)) continue;
        Exhibit exhibit{asset->Name()};
        CollectItems(asset->Root(), exhibit.items);
        // A template with nothing to draw isn't listed, so a model of the same name can still take
        // its place in the loop below.
        if (!exhibit.items.empty()) exhibits.push_back(exhibit);
    }
    for (const Model* model : ShippedContent().All<Model>()) {
        if (model->Name().empty() || !std::regex_match(model->Name(), names)) continue;
        if (std::ranges::count(exhibits, model->Name(), &Exhibit::name) == 0)
            exhibits.push_back({model->Name(), {{model}}});
    }
    return exhibits;
}

Bounds BoundsOf(const Exhibit& exhibit) {
    // Starting from no box at all, instead of an empty one at the origin, keeps the origin out of
    // the result when the items lie far from it.
    std::optional<Bounds> all;
    for (const DrawItem& item : exhibit.items) {
        const Bounds bounds = item.model->LocalBounds().Transformed(item.matrix);
        if (!all) all = bounds;
        all->Include(bounds.min);
        all->Include(bounds.max);
    }
    return all.value_or(Bounds{});
}

std::string Measures(const Exhibit& exhibit) {
    std::array<size_t, Model::LevelCount> triangles{};
    for (const DrawItem& item : exhibit.items) {
        // Three indices make a triangle. Counts are summed over the items for each detail level,
        // so two items of 100 and 50 triangles at level 0 give 150 as the first number.
        for (int level = 0; level < Model::LevelCount; ++level)
            triangles[level] += item.model->Mesh(level).indices.size() / 3;
    }
    return fmt::format("{:.2f} m high, {} tris", BoundsOf(exhibit).Size().y, fmt::join(triangles, "/"));
}

class Studio {
public:
    Studio(int cellSize, const ContactSheetOptions& options)
        : cellSize(cellSize), options(options), window({.size = Int2(cellSize * Oversampling), .offscreen = true}) {}

    void Draw(const Exhibit& exhibit, Picture& sheet, Int2 corner) {
        const Picture photo = Photograph(exhibit);
        // Starting at 1 leaves the first row and column of pixels of each cell untouched, as a
        // line between neighbours.
        for (int y = 1; y < cellSize; ++y) {
            for (int x = 1; x < cellSize; ++x)
                sheet.At(corner.x + x, corner.y + y) = Average(photo, Int2(x, y) * Oversampling);
        }
        Write(exhibit.name, sheet, corner + Int2(6, 20), 17);
        Write(Measures(exhibit), sheet, corner + Int2(6, cellSize - 7), 14);
    }

private:
    static PackedColor Average(const Picture& photo, Int2 corner) {
        constexpr int Samples = Oversampling * Oversampling;
        PackedColor average{};
        for (size_t channel = 0; channel < average.size(); ++channel) {
            // Summed as an int, since four bytes can reach 1020. The division rounds down: 10, 20,
            // 30 and 41 give 25.
            int sum = 0;
            for (int i = 0; i < Samples; ++i)
                sum += photo.At(corner.x + i % Oversampling, corner.y + i / Oversampling)[channel];
            average[channel] = static_cast<uint8_t>(sum / Samples);
        }
        return average;
    }

    /// Every exhibit is scaled to a radius of one metre.
    Picture Photograph(const Exhibit& exhibit) {
        constexpr float Distance = 4.3f, FieldOfView = 28, Pitch = 18;
        const Bounds bounds = BoundsOf(exhibit);
        // The lower limit avoids a division by zero for an exhibit without any size.
        const float scale = 1 / std::max(glm::length(bounds.Extents()), 1e-3f);
        DrawGrid grid;
        for (DrawItem item : exhibit.items) {
            // The centre is scaled along with the shape, so it ends up at the origin, where the
            // camera looks: with a centre at 3 and a scale of 0.5, the point 3 goes to 1.5 - 1.5 =
            // 0.
            item.matrix = Compose(-bounds.Center() * scale, {}, Vec3(scale)) * item.matrix;
            // Set far beyond the camera's 4.3 m, in place of the distance the item came with.
            item.drawDistance = Distance * 100;
            grid.Add(item);
        }
        const Quat rotation = FromEuler({Pitch, 180 + options.yaw, 0});
        // The camera is moved back from the origin along its own line of sight, so the exhibit
        // stays in the middle at any yaw.
        Frame frame{.view = {rotation * Axis::Forward * -Distance, rotation, FieldOfView}, .items = &grid};
        frame.forcedLevel = options.level;
        frame.atmosphere.horizon = frame.atmosphere.zenith = frame.atmosphere.sunGlow = {0.66f, 0.74f, 0.8f};
        // The light turns with the camera, so exhibits are lit from the same side of the picture
        // whatever the yaw.
        frame.atmosphere.towardsLight = rotation * Normalized(Vec3(-0.5f, 0.6f, -0.65f));
        frame.atmosphere.wind = 0;
        renderer.Draw(&frame, window.Size(), window.Size());
        return window.ReadPicture();
    }

    // The pen is on the baseline, and text darkens what is beneath it: full glyph alpha turns a
    // channel to 0, and zero alpha leaves it as it was.
    void Write(std::string_view text, Picture& sheet, Vec2 pen, int size) {
        for (char character : text) {
            const GlyphPicture glyph = fonts.Rasterize(character, FontWeight::Regular, size, 0);
            const Int2 topLeft(RoundToInt(pen.x + glyph.offset.x),
                               RoundToInt(pen.y - glyph.offset.y) - glyph.bitmap.size.y);
            for (int y = 0; y < glyph.bitmap.size.y; ++y) {
                for (int x = 0; x < glyph.bitmap.size.x; ++x) {
                    // Clamping keeps the writing inside the sheet's memory; pixels past the edge
                    // fall on the border. Nothing stops a long name from running into the next
                    // cell.
                    const Int2 at = glm::clamp(topLeft + Int2(x, y), Int2(0), sheet.size - 1);
                    for (uint8_t& channel : sheet.At(at.x, at.y))
                        channel = channel * (255 - glyph.bitmap.At(x, y).a) / 255;
                }
            }
            // The advance is given for a size of 1. The pen keeps its fraction and is rounded for
            // each glyph, so rounding errors don't add up along the line.
            pen.x += fonts.Advance(character, FontWeight::Regular) * static_cast<float>(size);
        }
    }

    int cellSize;
    ContactSheetOptions options;
    // Members are made in this order and destroyed in reverse, so the window exists before the
    // renderer and outlives it.
    Window window;
    Renderer renderer;
    Fonts fonts;
};

}  // namespace

void WriteContactSheets(const std::filesystem::path& folder, const ContactSheetOptions& options) {
    const std::vector<Exhibit> exhibits = FindExhibits(std::regex(options.names, std::regex::icase));
    if (exhibits.empty()) throw std::runtime_error("No model or template has such a name.");
    // Aims at sheets wider than tall. Ten exhibits give the root of 15, rounded up to 4 columns;
    // 24 or more give 6. It is worked out from the total, so cells are the same size on each
    // sheet.
    const int columns = Clamp(CeilToInt(std::sqrt(1.5 * static_cast<double>(exhibits.size()))), 2, 6);
    const int cellSize = SheetWidth / columns;
    Studio studio(cellSize, options);
    for (size_t first = 0; first < exhibits.size(); first += MostPerSheet) {
        const int count = static_cast<int>(std::min(MostPerSheet, exhibits.size() - first));
        // The last sheet shrinks to what is left. With 30 exhibits the first sheet is 6 by 4
        // cells, and the second holds 6 in a single row.
        Picture sheet(Int2(std::min(columns, count), (count + columns - 1) / columns) * cellSize);
        for (int i = 0; i < count; ++i)
            studio.Draw(exhibits[first + i], sheet, Int2(i % columns, i / columns) * cellSize);
        const std::filesystem::path path = folder / fmt::format("sheet{}.png", first / MostPerSheet + 1);
        sheet.SavePng(path);
        fmt::print("{}\n", path.string());
    }
}

}  // namespace Veldra
