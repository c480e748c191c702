#pragma once

#include <set>

#include "driver/game_driver.h"
#include "framework/views/view_ids.h"
#include "platform/host/host.h"

namespace Veldra {

/// What a stop of the tour works with: the game, stepped without drawing, and a camera to take pictures of it.
class Tour : public GameDriver {
public:
    static inline const Int2 Wide{1280, 720}, Tablet{1024, 768}, UltraWide{1680, 720};

    using Stop = void (*)(Tour&);
    static std::map<std::string, Stop>& Stops();

    explicit Tour(std::filesystem::path folder) : folder(std::move(folder)) {}

    void Resize(Int2 size);
    /// Lays the interface out for that size and writes NAME.png. What a player would frown at is logged as an error.
    void TakePicture(std::string_view name, Int2 size = Wide);
    /// Writes NAME.png with a picture for each call of `prepare`, from left to right.
    void TakeSideBySide(std::string_view name, int count, const std::function<void(int)>& prepare);

    /// The views that some picture has shown so far, in any stop.
    static inline std::set<Views::ViewID> picturedViews;

private:
    DrawStats Draw(Int2 size);
    /// The window drawn into last.
    Host& Hosted();

    std::filesystem::path folder;
    /// Reads as empty once the engine that `host` was made for has quit.
    Ref<System> hostedEngine;
    std::optional<Host> host;
};

}  // namespace Veldra

/// Defines a stop, which gets a `Tour& tour` with no engine running: `VELDRA_TOUR_STOP(Map) { tour.BootWorld(); ... }`
#define VELDRA_TOUR_STOP(name)                                                   \
    static void Visit##name(::Veldra::Tour& tour);                               \
    VELDRA_REGISTER(::Veldra::Tour::Stops().emplace(#name, Visit##name).second); \
    static void Visit##name(::Veldra::Tour& tour)
