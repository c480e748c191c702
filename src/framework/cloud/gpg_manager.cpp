/*
 * Signs in once at start and raises the outcome to listeners, success or not. The cloud download
 * at launch waits for that event, so each way through the sign-in answer has to end in it.
 */
#include "framework/cloud/gpg_manager.h"

#include "platform/scene/scenes.h"
#include "platform/scene/singleton.h"
#include "platform/services/services.h"
#include "platform/storage/preferences.h"

namespace Veldra {
namespace {

constexpr const char* LocalUserIdKey = "gpgs_local_user_id";

}  // namespace

VELDRA_TYPE(GPGManager);

std::string GPGManager::LastSignedInUserId() { return Engine::Get<Preferences>().GetString(LocalUserIdKey); }

void GPGManager::Awake() {
    if (!ClaimInstance(Instance, this)) return Destroy(&Owner());
    Engine::Get<Scenes>().KeepAcrossLoads(Owner());
}

void GPGManager::Start() {
    try {
        Services().games->Authenticate(Listener<SignInStatus>(this, &GPGManager::ProcessAuthentication));
    } catch (const std::exception&) {
        // A throwing service is answered as a failed sign-in, so that those waiting still hear.
        ProcessAuthentication(SignInStatus::InternalError);
    }
}

void GPGManager::ProcessAuthentication(SignInStatus status) {
    if (status == SignInStatus::Success) {
        localUserId = Services().games->LocalUserId();
        // An empty id leaves the last stored one in place.
        if (!localUserId.empty()) {
            Engine::Get<Preferences>().SetString(LocalUserIdKey, localUserId);
            Engine::Get<Preferences>().Save();
        }
        Log::Info("GPG Authentication Success!");
    } else {
        Log::Info("GPG Authentication failed: {}", status);
    }
    // Raised last, so listeners already find the new user id set.
    OnAuthenticationComplete.Raise(status);
}

}  // namespace Veldra
