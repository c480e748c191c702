#include "monetization/ads/ads_main_thread.h"

#include "monetization/consent/ads_consent.h"
#include "monetization/consent/consent_sequence.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"

namespace Veldra::Ads {
namespace {

constexpr double TickSeconds = 0.25;

/// What the dispatch keeps for the running engine.
struct MainThreadDispatch : System {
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
    dispatch.context = Engine::Current().MainThread();
    GameObject& object = GameObject::Create(ObjectName);
    Engine::Get<Scenes>().KeepAcrossLoads(object);
    dispatch.instance = &object.AddComponent<AdsMainThread>();
}

void AdsMainThread::Capture(std::shared_ptr<MainThreadQueue> context) {
    MainThreadDispatch& dispatch = Dispatch();
    if (!dispatch.context) dispatch.context = std::move(context);
}

void AdsMainThread::Run(std::function<void()> action) {
    if (!action) return;
    if (const std::shared_ptr<MainThreadQueue>& context = Dispatch().context) return context->Post(std::move(action));
    Log::Guarded("A dispatched callback", action);
}

void AdsMainThread::After(double seconds, std::function<void()> action) {
    if (const Ref<AdsMainThread> instance = Dispatch().instance)
        instance->StartRoutine(Delay(seconds, std::move(action)));
}

RoutineHandle AdsMainThread::Watch(const Flow::ConsentSequence& sequence) {
    const Ref<AdsMainThread> instance = Dispatch().instance;
    return instance ? instance->StartRoutine(Ticks(&sequence)) : RoutineHandle();
}

std::shared_ptr<MainThreadQueue> AdsMainThread::Queue() {
    const std::shared_ptr<MainThreadQueue>& context = Dispatch().context;
    return context ? context : Engine::Current().MainThread();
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
