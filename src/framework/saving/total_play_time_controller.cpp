#include "framework/controllers/controller_base.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_system.h"

namespace Veldra::Controllers {

/// Counts the seconds played over all launches, by which the local and the cloud save are compared.
class TotalPlayTimeController : public ControllerBase {
protected:
    void OnEnable() override {
        Listen(Engine::Get<SaveSystem>().OnSaveStarted, this, &TotalPlayTimeController::OnSaveStarted);
    }
    // Read at creation: a save may come before this controller's first frame.
    void Awake() override { totalPlayTimeAtStart = Engine::Get<Preferences>().GetFloat(Key()); }

private:
    static std::string Key() { return "TotalPlayTime"; }

    void OnSaveStarted() {
        Engine::Get<Preferences>().SetFloat(Key(), totalPlayTimeAtStart + static_cast<float>(Time::Unscaled()));
    }

    float totalPlayTimeAtStart = 0;
};

VELDRA_TYPE(TotalPlayTimeController);

}  // namespace Veldra::Controllers
