#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Veldra {

class PieceBehaviour;

/// Knows the piece templates and the pieces that stand, and brings down those that have lost their support.
class BuildManager : public Component {
public:
    static void Describe(Schema<BuildManager>& schema);

    static inline Ref<BuildManager> Instance;

    /// None for an unknown name.
    const PieceBehaviour* GetPieceByName(std::string_view name) const;
    const std::vector<PieceBehaviour*>& PlacedPieces() const { return placedPieces; }

private:
    friend class PieceBehaviour;

    void Awake() override;
    void Update() override;

    void Add(PieceBehaviour& piece) { placedPieces.push_back(&piece); }
    void Forget(PieceBehaviour& piece) { std::erase(placedPieces, &piece); }
    /// Support is weighed only after a removal, so nothing falls while a world loads around its pieces.
    void SupportChanged() { supportIsStale = true; }
    std::vector<Ref<PieceBehaviour>> UnsupportedPieces() const;

    std::vector<Template<PieceBehaviour>> pieces;
    std::vector<PieceBehaviour*> placedPieces;
    bool supportIsStale = false;
};

}  // namespace Veldra
