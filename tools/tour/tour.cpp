#include "tour/tour.h"

#include "framework/views/views_mapper.h"
#include "framework/views/views_system.h"
#include "platform/render/camera.h"

namespace Veldra {

std::map<std::string, Tour::Stop>& Tour::Stops() {
    static std::map<std::string, Stop> stops;
    return stops;
}

void Tour::TakePicture(std::string_view name, Int2 size) {
    if (!hostedEngine || host->GetWindow().Size() != size) {
        host.emplace(WindowOptions{.size = size, .offscreen = true});
        hostedEngine = &Engine::Get<CameraDirector>();
    }
    Step(2);
    const DrawStats stats = host->DrawFrame();
    const std::filesystem::path path = folder / fmt::format("{}.png", name);
    host->GetWindow().ReadPicture().SavePng(path);
    fmt::print("{} ({} draw calls, {} triangles)\n", path.string(), stats.drawCalls, stats.triangles);

    for (const std::string& fault : ui.Audit()) Log::Error("{}: {}", name, fault);
    if (!Views::ViewsSystem::Instance) return;
    for (const Views::ViewConfigData& row : Views::ViewsMapper::Datas()) {
        if (GameViews().IsShow(row.viewConfigID)) picturedViews.insert(row.viewID);
    }
}

}  // namespace Veldra
