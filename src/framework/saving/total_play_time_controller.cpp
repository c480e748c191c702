#include "framework/cloud/cloud_saves_manager.h"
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
    /// A run that skips the start scene has no cloud manager.
    static std::string Key() {
        const Ref<CloudSavesManager> cloud = CloudSavesManager::Instance;
        return cloud ? cloud->TotalPlayTimePlayerPresKey() : CloudSavesManager::DefaultPlayTimeKey;
    }

    void OnSaveStarted() {
        Engine::Get<Preferences>().SetFloat(Key(), totalPlayTimeAtStart + static_cast<float>(Time::Unscaled()));
    }

    float totalPlayTimeAtStart = 0;
};

VELDRA_TYPE(TotalPlayTimeController);

}  // namespace Veldra::Controllers
