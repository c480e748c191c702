/*
 * Builds a village on the terrain through the world objects model and points the camera across it.
 */
#include "bench/bench.h"
#include "framework/models/models_holder.h"
#include "platform/terrain/terrain.h"
#include "world/objects/world_objects_model.h"

namespace Veldra {

/// A thousand pieces: a hundred furnished huts, seen from the edge of their village.
VELDRA_BENCH_SCENE(base) {
    using enum WorldObjectID;
    const Vec3 corner{500, 0, 120};
    for (int hut = 0; hut < 100; ++hut) {
        // The huts stand in a grid of ten by ten, 7 apart: hut 37 is in column 7 and row 3, so 49
        // and 21 from the corner.
        const Vec3 ground = Terrain::Active()->GroundAt(corner + Vec3(hut % 10, 0, hut / 10) * 7.0f);
        const auto place = [&](WorldObjectID id, Vec3 offset, float yaw = 0) {
            const Quat turn = AngleAxis(yaw, Axis::Up);
            // The turn applies to the offset too, so the same {0, 0, 1.5} puts the four walls on
            // four different sides.
            GameModels().worldObjectsModel->CreateWorldObject(id, ground + Axis::Up * 0.5f + turn * offset, turn);
        };
        place(Foundation, {});
        place(WallDoor, {0, 0, 1.5f}, 180);
        place(WallWindow, {0, 0, 1.5f}, 90);
        place(Wall, {0, 0, 1.5f});
        place(Wall, {0, 0, 1.5f}, 270);
        place(Roof, {0, 2.7f, 0});
        place(SlopedWallR, {0, 2.7f, 1.5f}, 90);
        place(SlopedWallL, {0, 2.7f, 1.5f}, 270);
        place(Chest, {0.7f, 0, 1});
        place(Stool, {-0.8f, 0, 0.8f});
    }
    const Vec3 eye = Terrain::Active()->GroundAt(corner - Vec3(6, 0, 8)) + Axis::Up * 1.7f;
    bench.LookFrom(eye, eye + Vec3(1, 0, 1));
}

}  // namespace Veldra
