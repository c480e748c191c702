/*
 * Runs the start-up steps of the analytics and the store one after the other, and lets loading go
 * on after a failure or a slow answer. Initialize awaits the dependency check and then the store's
 * online services, each for a limited time, starts the second analytics service and marks the
 * component initialized. The dependency answer is followed twice: here for the loading and its
 * log, and in ObserveFirebase, which releases the queued events.
 */
#include "framework/startup/initializable_behaviour.h"
#include "monetization/analytics/analytics.h"
#include "platform/core/log.h"
#include "platform/services/service_calls.h"
#include "platform/services/services.h"
#include "platform/services/store_service.h"

namespace Veldra {

/// Brings up the analytics services and the store's online services, and reports whatever comes of it.
class AnalyticsInitialization : public InitializableBehaviour {
protected:
    void Start() override { StartRoutine(Initialize()); }

private:
    // The two waits follow each other, so together they can hold up the loading for 30 seconds.
    static constexpr int FirebaseTimeoutSeconds = 15;
    static constexpr int ServicesTimeoutSeconds = 15;

    /// The dependency check answered that the analytics can run, in this component's life.
    bool firebaseInitialized = false;

    Routine Initialize() {
        if (!firebaseInitialized) co_await CheckAnalyticsDependencies();
        co_await InitializeOnlineServices();
        try {
            Services().metrics->Initialize();
        } catch (const std::exception& exception) {
            Log::Error("[LOAD] ByteBrew initialization failed: {}", exception.what());
        }
        // Reached after failures too, since the steps above log their errors instead of passing
        // them on.
        SetIsInitialized(true);
    }

    Routine CheckAnalyticsDependencies() {
        std::optional<Task<DependencyStatus>> started;
        try {
            started = Services().analytics->CheckDependencies();
        } catch (const std::exception& exception) {
            Log::Error("Firebase initialization failed: {}", exception.what());
            co_return;
        }
        const Task<DependencyStatus> check = *started;
        // The observer outlives the start scene, so that an answer after the time limit still counts.
        RunRoutine(&OrvaneFirebaseAnalytics::Instance(), ObserveFirebase(check));
        if (!co_await Within(FirebaseTimeoutSeconds, check)) {
            Log::Error("Firebase initialization: no answer in {} s, loading continues.", FirebaseTimeoutSeconds);
        } else if (check.IsCanceled()) {
            Log::Error("Firebase initialization was cancelled.");
        } else if (check.HasFailed()) {
            try {
                // Called for its exception: the result of a failed task throws, which gives the
                // text for the log.
                check.Result();
            } catch (const std::exception& exception) {
                Log::Error("Firebase initialization failed: {}", exception.what());
            }
        } else if (check.Result() != DependencyStatus::Available) {
            Log::Error("Firebase dependencies are not available: {}", check.Result());
        } else {
            // Set just for an answer within the time limit. A later one still reaches Ready
            // through the observer but leaves this false.
            firebaseInitialized = true;
        }
    }

    // Static, with its own copy of the task, because it may still be waiting when the component is
    // gone.
    static Routine ObserveFirebase(Task<DependencyStatus> check) {
        try {
            if (co_await check != DependencyStatus::Available) co_return;
            OrvaneFirebaseAnalytics::Instance().Ready();
            Log::Info("Firebase initialization completed.");
        } catch (const std::exception& exception) {
            Log::Warning("[Firebase] initialization unavailable: {}", ExceptionTypeName(exception));
        }
    }

    static Routine InitializeOnlineServices() {
        try {
            const Task<> starting = Services().store->InitializeOnlineServices();
            if (co_await Within(ServicesTimeoutSeconds, starting)) {
                // Rethrows the failure of a finished start, so that the catch below logs it.
                starting.Result();
            } else {
                Log::Warning("[LOAD] Online services: no answer in {} s, loading continues.", ServicesTimeoutSeconds);
            }
        } catch (const std::exception& exception) {
            Log::Error("[LOAD] Online services initialization failed: {}", exception.what());
        }
    }
};

VELDRA_TYPE(AnalyticsInitialization);

}  // namespace Veldra
