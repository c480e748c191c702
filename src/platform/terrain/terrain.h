#pragma once

#include "platform/content/content.h"
#include "platform/scene/component.h"
#include "platform/terrain/habitat.h"
#include "platform/terrain/landscape.h"

namespace Veldra {

/// A landscape in content. Its height field is grown when first asked for, and then serves every engine.
class TerrainData : public Asset, public Landscape {
public:
    static void Describe(Schema<TerrainData>& schema);

    const HeightField& Field() const;

protected:
    void Check(ContentCheck& check) const override;

private:
    mutable std::optional<HeightField> field;
};

/// The ground of an outdoor scene, at the origin. What draws it, collides with it or grows on it sits on this object
/// or below it.
class Terrain : public Component {
public:
    static void Describe(Schema<Terrain>& schema);

    /// The terrain of the loaded world; none in a dungeon.
    static Terrain* Active();

    const TerrainData& Data() const { return *data; }
    const HeightField& Field() const { return data->Field(); }
    /// The point of the ground straight above or below another.
    Vec3 GroundAt(Vec3 point) const { return {point.x, Field().HeightAt(point.x, point.z), point.z}; }
    Occupancy& TakenGround() { return takenGround; }

protected:
    void Awake() override;

private:
    const TerrainData* data = nullptr;
    Occupancy takenGround;
};

/// Stands a hand-placed object on the terrain, whatever height it was given.
class OnGround : public Component {
public:
    static void Describe(Schema<OnGround>& schema);

protected:
    void Awake() override;

private:
    float lift = 0;
    /// The radius that things scattered later keep out of.
    float room = 0;
};

}  // namespace Veldra
