#include "monetization/ads/ads_main_thread.h"
#include "monetization/consent/ads_consent.h"
#include "platform/localization/localization.h"
#include "platform/scene/scenes.h"
#include "platform/services/device_service.h"
#include "platform/services/service_calls.h"
#include "platform/services/services.h"
#include "platform/services/update_service.h"

namespace Veldra {
namespace {

constexpr int ImmediatePriority = 4;
constexpr int ImmediateStalenessDays = 7;
constexpr int StartDelaySeconds = 10;
constexpr int MainSceneIndex = 1;
constexpr int ConsentWaitSeconds = 60;

/// Urgent enough to stop play: a priority above 3, or a version known to be at least a week stale.
bool WantsImmediate(int priority, std::optional<int> stalenessDays) {
    return priority >= ImmediatePriority || (stalenessDays && *stalenessDays >= ImmediateStalenessDays);
}

/// The dialog belongs to the device, so it speaks the device's language rather than the game's.
Alert RestartQuestion() {
    const std::string language = SystemLanguageCode();
    if (language == "ru" || language == "uk" || language == "be") {
        return {"Обновление загружено", "Перезапустить игру, чтобы установить новую версию?", "Перезапустить", "Позже"};
    }
    return {"Update downloaded", "Restart the game to install the new version?", "Restart", "Later"};
}

/// Ends the flow, and clears away what the update library leaves in the scenes.
void Finish(std::string_view reason) {
    Log::Info("[InAppUpdate] done: {}", reason);
    try {
        Scenes& scenes = Engine::Get<Scenes>();
        if (GameObject* handler = scenes.FindObject("AppUpdateHandler")) Destroy(handler);
        if (const GameObject* events = scenes.FindObject("PlayCoreEventHandler")) {
            for (Component* component : events->Components()) component->SetEnabled(false);
        }
    } catch (const std::exception& exception) {
        Log::Warning("[InAppUpdate] cleanup: {}", ExceptionTypeName(exception));
    }
}

void Fail(std::string_view where, const std::exception& exception) {
    Finish(fmt::format("error in {}: {}: {}", where, ExceptionTypeName(exception), exception.what()));
}

/// Runs one step of the flow; a failure ends the flow.
template <class Step>
void Attempt(std::string_view where, Step step) {
    try {
        step();
    } catch (const std::exception& exception) {
        Fail(where, exception);
    }
}

/// A callback for another thread, which runs `action` on the main thread. What it throws is logged there.
template <class Action>
auto Main(Action action) {
    return [action](auto... answer) {
        Ads::AdsMainThread::Run([action, answer...] {
            try {
                action(answer...);
            } catch (const std::exception& exception) {
                Log::Warning("[InAppUpdate] {}: {}", ExceptionTypeName(exception), exception.what());
            }
        });
    };
}

/// Once per run, soon after the main scene has loaded: asks for a newer version of the game and has it installed.
class InAppUpdate : public System {
public:
    /// Before a launch's first scene: the flow has not run in this launch.
    static void ResetStatics() { Engine::Get<InAppUpdate>().started = false; }

    static void Subscribe() {
        InAppUpdate& update = Engine::Get<InAppUpdate>();
        Scenes& scenes = Engine::Get<Scenes>();
        scenes.OnSceneLoaded.Remove(&update, &InAppUpdate::OnSceneLoaded);
        scenes.OnSceneLoaded.Add(&update, &InAppUpdate::OnSceneLoaded);
    }

private:
    void OnSceneLoaded(int buildIndex) {
        if (started || buildIndex != MainSceneIndex) return;
        started = true;
        Engine::Get<Scenes>().OnSceneLoaded.Remove(this, &InAppUpdate::OnSceneLoaded);
        RunRoutine(this, Run());
    }

    static Routine Run() {
        co_await RealSeconds(StartDelaySeconds);
        int waited = 0;
        for (; Ads::AdsConsent::Instance().IsBusy() && waited < ConsentWaitSeconds; ++waited) co_await RealSeconds(1);
        Log::Info("[InAppUpdate] GetAppUpdateInfo (consent wait {} s)", waited);
        const auto answered = [](AppUpdateErrorCode error, const AppUpdateInfo& info) {
            Attempt("info", [&] { OnInfo(error, info); });
        };
        Attempt("start", [&] { Services().update->GetAppUpdateInfo(FirstAnswer(answered)); });
    }

    static void OnInfo(AppUpdateErrorCode error, const AppUpdateInfo& info) {
        if (error != AppUpdateErrorCode::NoError) return Finish(fmt::format("GetAppUpdateInfo failed: {}", error));
        Log::Info(
            "[InAppUpdate] info: available={} version={} status={} priority={} staleness={} immediateAllowed={} "
            "flexibleAllowed={}",
            info.availability, info.availableVersionCode, info.status, info.priority,
            info.stalenessDays ? std::to_string(*info.stalenessDays) : "none", FlagText(info.immediateAllowed),
            FlagText(info.flexibleAllowed));

        if (info.status == AppUpdateStatus::Downloaded) {
            Log::Info("[InAppUpdate] flexible update already downloaded; offering restart");
            return OfferRestart();
        }
        if (info.availability == UpdateAvailability::DeveloperTriggeredUpdateInProgress) return Resume(info);
        if (info.availability != UpdateAvailability::UpdateAvailable) return Finish("no update");
        if (WantsImmediate(info.priority, info.stalenessDays) && info.immediateAllowed)
            return Start(AppUpdateType::Immediate, "Immediate");
        if (info.flexibleAllowed) return Start(AppUpdateType::Flexible, "Flexible");
        Finish("update available but no allowed type");
    }

    static void Resume(const AppUpdateInfo& info) {
        const bool downloading = info.status == AppUpdateStatus::Downloading || info.status == AppUpdateStatus::Pending;
        if (info.flexibleAllowed && downloading) return Start(AppUpdateType::Flexible, "Flexible (resume)");
        if (info.immediateAllowed) return Start(AppUpdateType::Immediate, "Immediate (resume)");
        Finish("update in progress, nothing to resume");
    }

    static void Start(AppUpdateType type, const std::string& kind) {
        Log::Info("[InAppUpdate] StartUpdate {}", kind);
        const auto ended = [kind](const AppUpdateResult& result) { Attempt("update", [&] { OnEnded(kind, result); }); };
        // A refusal to start is the start's failure, not the decision's.
        Attempt("start", [&] { Services().update->StartUpdate(type, FirstAnswer(ended)); });
    }

    static void OnEnded(const std::string& kind, const AppUpdateResult& result) {
        if (result.error != AppUpdateErrorCode::NoError) {
            return Finish(fmt::format("{} ended: {} status={}", kind, result.error, result.status));
        }
        if (result.status != AppUpdateStatus::Downloaded) {
            return Finish(fmt::format("{} completed: status={}", kind, result.status));
        }
        Log::Info("[InAppUpdate] downloaded {}/{} bytes; offering restart", result.bytesDownloaded,
                  result.totalBytesToDownload);
        OfferRestart();
    }

    static void OfferRestart() {
        Attempt("dialog", [] { Services().device->ShowAlert(RestartQuestion(), Main(&Answered)); });
    }

    static void Answered(bool restart) {
        if (!restart) return Finish("restart declined; offered again next session");
        Log::Info("[InAppUpdate] CompleteUpdate");
        const auto completed = [](AppUpdateErrorCode error) {
            if (error == AppUpdateErrorCode::NoError) return Finish("CompleteUpdate returned");
            Finish(fmt::format("CompleteUpdate failed: {}", error));
        };
        Attempt("complete", [&] { Services().update->CompleteUpdate(FirstAnswer(completed)); });
    }

    /// The flow has run in this launch; a later load of the main scene does not run it again.
    bool started = false;
};

VELDRA_STARTUP(BeforeFirstScene, InAppUpdate::ResetStatics);
VELDRA_STARTUP(AfterFirstScene, InAppUpdate::Subscribe);

}  // namespace
}  // namespace Veldra
