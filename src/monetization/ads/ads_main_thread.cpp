#include "monetization/ads/ads_main_thread.h"

#include <mutex>

#include "monetization/consent/ads_consent.h"
#include "monetization/consent/consent_sequence.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"

namespace Veldra::Ads {
namespace {

constexpr double TickSeconds = 0.25;

/// The recorded queue, which the services' threads read as they hand over their answers. The main thread writes it.
class RecordedContext {
public:
    static std::shared_ptr<MainThreadQueue> Get() {
        const std::scoped_lock lock(mutex);
        return queue;
    }

    static void Set(std::shared_ptr<MainThreadQueue> context) {
        const std::scoped_lock lock(mutex);
        queue = std::move(context);
    }

private:
    static inline std::mutex mutex;
    static inline std::shared_ptr<MainThreadQueue> queue;
};

/// What the dispatch keeps for the running engine. When the engine ends, so does its record: its queue, closed by
/// then, drops what is still handed to it, and the next engine records its own.
struct MainThreadDispatch : System {
    ~MainThreadDispatch() override {
        if (context && RecordedContext::Get() == context) RecordedContext::Set(nullptr);
    }

    void Record(std::shared_ptr<MainThreadQueue> queue) {
        context = std::move(queue);
        RecordedContext::Set(context);
    }

    Ref<AdsMainThread> instance;
    std::shared_ptr<MainThreadQueue> context;
};

MainThreadDispatch& Dispatch() { return Engine::Get<MainThreadDispatch>(); }

/// The consent flow starts afresh with every launch, and has its dispatch before anything can call back.
void PrepareConsent() {
    AdsConsent::ResetStatics();
    AdsMainThread::Create();
}

}  // namespace

VELDRA_TYPE(AdsMainThread);
VELDRA_STARTUP(BeforeFirstScene, PrepareConsent);

void AdsMainThread::Create() {
    MainThreadDispatch& dispatch = Dispatch();
    if (dispatch.instance) return;
    dispatch.Record(Engine::Current().MainThread());
    GameObject& object = GameObject::Create(ObjectName);
    Engine::Get<Scenes>().KeepAcrossLoads(object);
    dispatch.instance = &object.AddComponent<AdsMainThread>();
}

void AdsMainThread::Capture(std::shared_ptr<MainThreadQueue> context) {
    MainThreadDispatch& dispatch = Dispatch();
    if (!dispatch.context) dispatch.Record(std::move(context));
}

// Called on the services' threads: it reads nothing of the engine's but the recorded queue.
void AdsMainThread::Run(std::function<void()> action) {
    if (!action) return;
    if (const std::shared_ptr<MainThreadQueue> context = RecordedContext::Get())
        return context->Post(std::move(action));
    if (Engine::IsMainThread()) Log::Guarded("A dispatched callback", action);
}

void AdsMainThread::After(double seconds, std::function<void()> action) {
    if (const Ref<AdsMainThread> instance = Dispatch().instance)
        instance->StartRoutine(Delay(seconds, std::move(action)));
}

RoutineHandle AdsMainThread::Watch(const Flow::ConsentSequence& sequence) {
    const Ref<AdsMainThread> instance = Dispatch().instance;
    return instance ? instance->StartRoutine(Ticks(&sequence)) : RoutineHandle();
}

void AdsMainThread::OnEnable() {
    Listen(Engine::Current().OnFocusChanged, this, [](bool focused) { AdsConsent::Instance().FocusChanged(focused); });
    Listen(Engine::Current().OnPauseChanged, this, [](bool paused) { AdsConsent::Instance().PauseChanged(paused); });
}

Routine AdsMainThread::Delay(double seconds, std::function<void()> action) {
    co_await RealSeconds(seconds);
    Log::Guarded("A delayed callback", action);
}

// The sequence is only compared until it is known to be the current one, so a replaced one is never touched.
Routine AdsMainThread::Ticks(const Flow::ConsentSequence* sequence) {
    while (AdsConsent::IsCurrent(sequence) && sequence->IsRunning()) {
        co_await RealSeconds(TickSeconds);
        AdsConsent::Tick(sequence);
    }
}

}  // namespace Veldra::Ads
