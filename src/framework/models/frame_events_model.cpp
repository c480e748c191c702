/*
 * Passes the engine's focus, pause and quit notifications on as events of one model, connected
 * when the component is enabled; the update events come from its own overrides.
 */
#include "framework/models/frame_events_model.h"

namespace Veldra::Models {

VELDRA_MODEL(FrameEventsModel, frameEventsModel);

void FrameEventsModel::OnEnable() {
    Engine& engine = Engine::Current();
    Listen(engine.OnFocusChanged, this, [this](bool focused) { OnApplicationFocusEvent.Raise(focused); });
    Listen(engine.OnPauseChanged, this, [this](bool paused) { OnOnApplicationPauseEvent.Raise(paused); });
    Listen(engine.OnQuitting, this, [this] { OnApplicationQuitEvent.Raise(); });
}

}  // namespace Veldra::Models
