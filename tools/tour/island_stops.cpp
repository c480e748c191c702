/*
 * Takes a picture of the island from each viewpoint in a fixed table, all in one booted world. To
 * add a view, add a row: its name becomes part of the picture's name, so it has to be unique.
 */
#include "platform/terrain/terrain.h"
#include "tour/tour.h"

namespace Veldra {
namespace {

constexpr float EyeHeight = 1.65f;

struct Sight {
    const char* name;
    /// The height is above the ground.
    Vec3 eye;
    // In world coordinates, height included, unlike the eye.
    Vec3 target;
};

const Sight Sights[] = {
    {"start", {464.48f, EyeHeight, 77.41f}, {464.48f, 15, 120}},
    {"camp", {407.77f, EyeHeight, 357.55f}, {407.77f, 31, 380}},
    {"ship", {832.86f, EyeHeight, 309.72f}, {837, 18, 332}},
    {"swamp", {166.14f, EyeHeight, 541.52f}, {166.14f, 17, 562}},
    {"mine", {423.47f, EyeHeight, 568.97f}, {423.47f, 40, 586}},
    {"temple", {426.42f, EyeHeight, 777.7f}, {426.42f, 26, 808}},
    {"bridge", {854.35f, EyeHeight, 609.74f}, {854.35f, 37, 660}},
    {"tower", {838, EyeHeight, 712}, {820, 70, 770}},
    {"gorge", {815, 3, 639}, {860, 28, 642}},
    {"lake", {640, EyeHeight, 495}, {600, 28, 580}},
    {"forest", {320, EyeHeight, 400}, {280, 25, 435}},
    {"shore", {440, EyeHeight, 95}, {490, 11, 55}},
    {"from_above", {470, 70, 20}, {470, 20, 260}},
};

VELDRA_TOUR_STOP(Island) {
    tour.BootWorld();
    for (const Sight& sight : Sights) {
        // The eye's y is used as an offset: where the ground lies at 12, an eye of 1.65 looks from
        // 13.65. A view therefore follows the terrain if it is reshaped, but its target does not.
        tour.LookFrom(Terrain::Active()->GroundAt(sight.eye) + Axis::Up * sight.eye.y, sight.target);
        tour.TakePicture(fmt::format("island_{}", sight.name));
    }
}

}  // namespace
}  // namespace Veldra
