/*
 * Placement runs through UpdatePreview, which finds the site, judges it and shows the verdict,
 * leaving `site` and `fits` for PlacePiece to act on. It runs on a mode change, in each LateUpdate
 * while placing, and once more right before a piece is placed. The selected piece is a template;
 * placing instantiates it and leaves the selection as it was.
 */
#include "platform/building/builder.h"

#include "platform/audio/audio.h"
#include "platform/building/piece.h"
#include "platform/building/site_finder.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/singleton.h"

namespace Veldra {
namespace {

/// A tint alone is hard to read on dark wood, and at night.
constexpr int GreenOutline = 3, RedOutline = 1;

}  // namespace

VELDRA_TYPE(BuilderBehaviour);

void BuilderBehaviour::Describe(Schema<BuilderBehaviour>& schema) {
    schema.Link(VELDRA_MEMBER(BuilderBehaviour, preview)).Required();
    schema.Link(VELDRA_MEMBER(BuilderBehaviour, previewOutline)).Required();
    schema.Field(VELDRA_MEMBER(BuilderBehaviour, allowedColor));
    schema.Field(VELDRA_MEMBER(BuilderBehaviour, refusedColor));
    schema.Field(VELDRA_MEMBER(BuilderBehaviour, piecesHolder));
    schema.Link(VELDRA_MEMBER(BuilderBehaviour, placeSound)).Required();
}

void BuilderBehaviour::Awake() { ClaimInstance(Instance, this); }

const MeshRenderer* BuilderBehaviour::Preview() const { return preview.Get(); }

void BuilderBehaviour::ChangeMode(BuildMode newMode) {
    // Setting the mode it already has raises no event.
    if (std::exchange(mode, newMode) == newMode) return;
    // Comes before the event, so handlers find the preview already shown or hidden.
    UpdatePreview();
    OnChangedBuildMode.Raise(mode);
}

void BuilderBehaviour::SelectPiece(const PieceBehaviour* piece) {
    selectedPiece = piece;
    // Rotation given to the previous piece does not carry over to the new one.
    turn = {};
    const auto* renderer = piece ? piece->GetComponent<MeshRenderer>() : nullptr;
    preview->SetModel(renderer ? renderer->GetModel() : nullptr);
}

void BuilderBehaviour::LateUpdate() {
    if (mode == BuildMode::Placement) UpdatePreview();
}

void BuilderBehaviour::UpdatePreview() {
    const Camera* camera = Camera::Main();
    const bool shown = mode == BuildMode::Placement && selectedPiece && camera;
    preview->Owner().SetActive(shown);
    // `site` and `fits` keep their old values while hidden, so they mean something only when the
    // preview is active.
    if (!shown) return;

    site = FindPieceSite(*selectedPiece, {camera->Position(), camera->Owner().Forward()}, turn);
    // Where building is forbidden, the piece's own conditions aren't even asked.
    fits = buildingAllowed && selectedPiece->FitsAt(site);
    preview->Owner().SetPositionAndRotation(site.position, site.rotation);
    preview->SetTint(fits ? allowedColor : refusedColor);
    previewOutline->SetColorIndex(fits ? GreenOutline : RedOutline);
}

void BuilderBehaviour::PlacePiece() {
    // The world may have changed since the last frame, if only by the piece placed before this one.
    UpdatePreview();
    // The preview's active state tells whether UpdatePreview got as far as a fresh site; past this
    // line `selectedPiece` is not null.
    if (!preview->Owner().ActiveSelf()) return;
    if (!fits) {
        OnPieceFailedToPlace.Raise(*selectedPiece);
        return;
    }
    placeSound->Play();
    OnPiecePlaced.Raise(Instantiate(*selectedPiece, {site.position, site.rotation, piecesHolder}), site.socket);
}

}  // namespace Veldra
