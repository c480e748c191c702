#pragma once

#include "platform/render/model.h"
#include "platform/render/render_world.h"

namespace Veldra {

/// Draws a model at its object while enabled.
class MeshRenderer : public Drawable {
public:
    static void Describe(Schema<MeshRenderer>& schema);

    const Model* GetModel() const { return model; }
    void SetModel(const Model* value) { Change(model, value); }
    /// Multiplies the model's colours. With an alpha below 1 it is translucent.
    Color Tint() const { return tint; }
    void SetTint(Color value) { Change(tint, value); }
    /// A first-person renderer is drawn over the world, so that it never sinks into a wall.
    void SetFirstPerson(bool value) { Change(firstPerson, value); }

    Bounds WorldBounds() const;

protected:
    void ShowAll() override;

private:
    friend class Outline;

    template <class T>
    void Change(T& field, T value) {
        if (std::exchange(field, value) != value) MarkChanged();
    }

    const Model* model = nullptr;
    Color tint;
    float drawDistance = 0;
    int outline = DrawItem::NoOutline;
    bool castShadows = true;
    bool firstPerson = false;
};

/// While enabled, draws a line around the renderer on its object.
class Outline : public Component {
public:
    static void Describe(Schema<Outline>& schema);

    /// 0 is pale, 1 red, 2 gold and 3 green.
    int ColorIndex() const { return color; }
    void SetColorIndex(int index);

protected:
    void OnEnable() override { Apply(color); }
    void OnDisable() override { Apply(DrawItem::NoOutline); }

private:
    void Apply(int outline);

    int color = 0;
};

/// Draws many models that have no objects of their own, such as grass.
class ModelInstances : public Drawable {
public:
    /// `matrix` places it in the world. These cast no shadows.
    void Add(const Model* model, const Mat4& matrix, Color tint = {});
    void Clear();
    size_t Count() const { return placements.size(); }
    /// Where the one added at that index stands.
    Vec3 PositionOf(size_t index) const { return placements[index].matrix[3]; }

protected:
    void ShowAll() override;

private:
    struct Placement {
        const Model* model;
        glm::mat4x3 matrix;
        Color tint;
    };

    std::vector<Placement> placements;
};

}  // namespace Veldra
