#pragma once

#include "platform/building/conditions.h"
#include "platform/scene/component.h"

namespace Veldra {

class AudioSource;
class MeshRenderer;
class Outline;

enum class BuildMode { None, Placement };

/// Holds a preview of the selected piece where the camera looks, shows whether it fits, and places it.
class BuilderBehaviour : public Component {
public:
    static void Describe(Schema<BuilderBehaviour>& schema);

    static inline Ref<BuilderBehaviour> Instance;
    /// False too when there is no builder.
    static bool IsPlacing() { return Instance && Instance->mode == BuildMode::Placement; }

    void ChangeMode(BuildMode newMode);
    /// A template, or none.
    const PieceBehaviour* SelectedPiece() const { return selectedPiece; }
    void SelectPiece(const PieceBehaviour* piece);
    void RotatePreview(Vec3 eulerAngles) { turn *= FromEuler(eulerAngles); }
    /// Where the selected piece would go, while it is shown.
    const MeshRenderer* Preview() const;
    /// Raises `OnPiecePlaced` with the piece it places where the preview fits, or else `OnPieceFailedToPlace`;
    /// neither when no piece is being placed.
    void PlacePiece();
    /// Where building is forbidden, nothing fits.
    void SetBuildingAllowed(bool allowed) { buildingAllowed = allowed; }

    Event<BuildMode> OnChangedBuildMode;
    /// With the new piece, and the socket it snapped to or none.
    Event<PieceBehaviour&, const PieceSocket*> OnPiecePlaced;
    /// With the template.
    Event<const PieceBehaviour&> OnPieceFailedToPlace;

private:
    void Awake() override;
    void LateUpdate() override;
    void UpdatePreview();

    Ref<MeshRenderer> preview;
    Ref<Outline> previewOutline;
    Color allowedColor, refusedColor;
    Ref<GameObject> piecesHolder;
    Ref<AudioSource> placeSound;

    BuildMode mode = BuildMode::None;
    const PieceBehaviour* selectedPiece = nullptr;
    Quat turn;
    PieceSite site;
    bool fits = false;
    bool buildingAllowed = true;
};

}  // namespace Veldra
