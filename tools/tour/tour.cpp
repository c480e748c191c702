/*
 * Opens the offscreen window that the stops draw into, and turns its frames into PNG files. Both
 * kinds of picture go through `Draw`, which fits the window to the size, steps the game and only
 * then draws.
 */
#include "tour/tour.h"

#include "framework/views/views_mapper.h"
#include "framework/views/views_system.h"
#include "platform/render/camera.h"

namespace Veldra {

std::map<std::string, Tour::Stop>& Tour::Stops() {
    // Built on the first call, so stops that register from other files during static
    // initialization find it ready.
    static std::map<std::string, Stop> stops;
    return stops;
}

void Tour::Resize(Int2 size) {
    // A host is kept while the size stays the same and its engine runs; after a quit,
    // `hostedEngine` reads as empty and a new one is made.
    if (!host || !hostedEngine || host->GetWindow().Size() != size) {
        host.emplace(WindowOptions{.size = size, .offscreen = true});
        hostedEngine = &Engine::Get<CameraDirector>();
    }
}

Host& Tour::Hosted() {
    if (!host) throw std::logic_error("the tour has not opened its window yet");
    return *host;
}

DrawStats Tour::Draw(Int2 size) {
    Resize(size);
    Step(2);
    return Hosted().DrawFrame();
}

void Tour::TakeSideBySide(std::string_view name, int count, const std::function<void(int)>& prepare) {
    Picture row({Tablet.x * count, Tablet.y});
    for (int index = 0; index < count; ++index) {
        prepare(index);
        Draw(Tablet);
        const Picture part = Hosted().GetWindow().ReadPicture();
        // Copies row by row: part 2 starts at x = 2 * 1024 = 2048.
        for (int y = 0; y < Tablet.y; ++y) std::copy_n(&part.At(0, y), Tablet.x, &row.At(index * Tablet.x, y));
    }
    row.SavePng(folder / fmt::format("{}.png", name));
}

void Tour::TakePicture(std::string_view name, Int2 size) {
    const DrawStats stats = Draw(size);
    const std::filesystem::path path = folder / fmt::format("{}.png", name);
    Hosted().GetWindow().ReadPicture().SavePng(path);
    fmt::print("{} ({} draw calls, {} triangles)\n", path.string(), stats.drawCalls, stats.triangles);

    for (const std::string& fault : ui.Audit(true)) Log::Error("{}: {}", name, fault);
    if (!Views::ViewsSystem::Instance) return;
    for (const Views::ViewConfigData& row : Views::ViewsMapper::Datas()) {
        if (GameViews().IsShow(row.viewConfigID)) picturedViews.insert(row.viewID);
    }
}

}  // namespace Veldra
