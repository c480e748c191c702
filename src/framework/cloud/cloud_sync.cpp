// When the cloud copy is exchanged: down once at start, up after every save.
#include "framework/cloud/cloud_saves_manager.h"
#include "framework/cloud/gpg_manager.h"
#include "framework/controllers/controller_base.h"
#include "framework/startup/initializable_behaviour.h"
#include "platform/storage/save_system.h"

namespace Veldra {

/// Holds the start scene until the sign-in has answered and the download has been decided.
class TryLoadCloudSavesOnStart : public InitializableBehaviour {
public:
    static void Describe(Schema<TryLoadCloudSavesOnStart>& schema) {
        schema.Field(VELDRA_MEMBER(TryLoadCloudSavesOnStart, gPGManager)).Required();
        schema.Field(VELDRA_MEMBER(TryLoadCloudSavesOnStart, cloudSavesManager)).Required();
    }

protected:
    void OnEnable() override {
        Listen(gPGManager->OnAuthenticationComplete, this, &TryLoadCloudSavesOnStart::Download);
    }

private:
    void Download() {
        StopListening();
        Listen(cloudSavesManager->OnLoadFromCloudComplete, this, &TryLoadCloudSavesOnStart::Report);
        cloudSavesManager->LoadFromCloud();
    }

    void Report() {
        StopListening();
        SetIsInitialized(true);
    }

    Ref<GPGManager> gPGManager;
    Ref<CloudSavesManager> cloudSavesManager;
};

VELDRA_TYPE(TryLoadCloudSavesOnStart);

namespace Controllers {

class CloudSaveController : public ControllerBase {
protected:
    void OnEnable() override { Listen(Engine::Get<SaveSystem>().OnSaveEnded, this, &CloudSaveController::OnSaveEnded); }

private:
    void OnSaveEnded() {
        if (CloudSavesManager::Instance) CloudSavesManager::Instance->SaveToCloud();
    }
};

VELDRA_TYPE(CloudSaveController);

}  // namespace Controllers
}  // namespace Veldra
