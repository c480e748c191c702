#pragma once

#include "framework/views/view_base.h"
#include "framework/widgets/button_views.h"

namespace Veldra {
class AudioClip;
}

namespace Veldra::Views {

/// A place on the map that can be tapped to go there.
struct TeleportPointView : Component {
    static void Describe(Schema<TeleportPointView>& schema);

    Ref<ButtonView> button;
    Ref<Label> pointName;
};

/// An on-screen pointer's goal on the map.
struct PointerMarkerView : Component {
    static void Describe(Schema<PointerMarkerView>& schema);

    Ref<Image> iconImage;
};

/// The map window. Its marks are anchored at the world's origin, and its click closes it.
class MapView : public ClickViewBase {
public:
    static void Describe(Schema<MapView>& schema);

    /// The fog over each cell, in the order of the saved record. Content gives one, and the rest are cloned from it.
    std::vector<Ref<Image>> cells;
    std::vector<Ref<TeleportPointView>> teleportPoints;
    std::vector<Ref<PointerMarkerView>> pointerMarkers;
    Ref<RectTransform> playerMark;
    /// Its width spans the whole grid.
    Ref<RectTransform> markersHolderTransform;
    /// Heard on arrival, so that a paid journey is not a silent jump.
    const AudioClip* teleportSound = nullptr;

private:
    void Awake() override;
};

}  // namespace Veldra::Views
