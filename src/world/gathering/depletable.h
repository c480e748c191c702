#pragma once

#include "framework/interaction/outline_target.h"
#include "world/spawners/spawner.h"

namespace Veldra {

class Collider;

/// A spawner that is worn down by hits: it can be aimed at and outlined only while something is left of it.
class Depletable : public Spawner, public IOutlineTarget {
public:
    static void Describe(Schema<Depletable>& schema);

    int GetColor() const override { return outlineColor; }
    std::span<const Ref<MeshRenderer>> GetRenderers() const override { return renderers; }

protected:
    using Objects = std::vector<Ref<GameObject>>;

    void OnDisable() override;
    void ShowLook(bool isWhole, const Objects& wholeObjects, const Objects& spentObjects);

private:
    Ref<Collider> hitboxCollider;
    int outlineColor = 0;
    std::vector<Ref<MeshRenderer>> renderers;
};

}  // namespace Veldra
