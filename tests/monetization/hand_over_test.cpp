// These also run under ThreadSanitizer, in a build without the game: they use the bare engine and no shipped content.
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "monetization/ads/ad_slot.h"
#include "monetization/ads/ads_main_thread.h"
#include "monetization/consent/ads_consent.h"
#include "platform/content/content.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"
#include "platform/services/local/local_host.h"
#include "platform/services/local/local_screen.h"
#include "platform/services/services.h"

namespace Veldra {
namespace {

// Runs a bare engine on empty content, with a temporary data folder for each test. The member
// order matters: the log capture comes first, so it is in place while the content loads, and the
// engine comes last because it is given the content and the folder.
class HandOverTest : public testing::Test, public Object {
protected:
    HandOverTest() : folder(testing::TempDir() + "veldra-XXXXXX") {
        // Replaces the X's in the string itself, so folder holds the real path from here on and
        // the engine can be given it.
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a temporary folder");
        engine.emplace(*content, EngineOptions{.dataDirectory = folder});
    }

    ~HandOverTest() override {
        // The engine goes first, since the folder being removed is its data directory.
        engine.reset();
        std::filesystem::remove_all(folder);
    }

    void RunFor(int seconds) {
        constexpr int FramesPerSecond = 20;
        for (int frame = 0; frame < seconds * FramesPerSecond; ++frame) engine->Step(1.0 / FramesPerSecond);
    }

    Log::Capture silence{[](Log::Level, std::string_view) {}};
    std::unique_ptr<Content> content = Content::Load({});
    std::string folder;
    std::optional<Engine> engine;
};

TEST_F(HandOverTest, RunBringsAnAnswerOntoTheMainThreadAndDropsOneThatComesBeforeAnyQueueIsRecorded) {
    // Notes the thread on which the service answers and the one on which the handed action runs.
    // Both ids are references to the caller's variables, which must outlive the answer.
    const auto answerOn = [](std::thread::id& direct, std::thread::id& handed) {
        Services().ads->Initialize([&](bool) {
            direct = std::this_thread::get_id();
            Ads::AdsMainThread::Run([&] { handed = std::this_thread::get_id(); });
        });
    };
    // Without a queue, the main thread's own action runs at once, and another thread's could only touch the game
    // from the wrong thread.
    bool atOnce = false;
    Ads::AdsMainThread::Run([&] { atOnce = true; });
    EXPECT_TRUE(atOnce);
    std::thread::id direct, handed;
    answerOn(direct, handed);
    RunFor(1);
    EXPECT_NE(direct, std::thread::id());
    // An id that was never written equals the default one: the service did answer, but its action
    // was dropped.
    EXPECT_EQ(handed, std::thread::id());

    Ads::AdsMainThread::Create();
    answerOn(direct, handed);
    RunFor(1);
    EXPECT_NE(direct, std::this_thread::get_id());
    EXPECT_EQ(handed, std::this_thread::get_id());
}

TEST_F(HandOverTest, ManyThreadsHandOverWhileFramesRunAndOneThrowingCallbackCostsOnlyItself) {
    constexpr int Threads = 4, CallsEach = 500;
    Ads::AdsMainThread::Create();
    int heard = 0;
    const auto answer = [&heard](int call) {
        Ads::AdsMainThread::Run([&heard, call] {
            ++heard;
            // Thrown after the count, so the first call of each thread is still heard and the
            // total stays 4 * 500 = 2000.
            if (call == 0) throw std::runtime_error("a faulty callback");
        });
    };
    std::vector<std::jthread> threads;
    threads.reserve(Threads);
    for (int i = 0; i < Threads; ++i) {
        threads.emplace_back([answer] {
            for (int call = 0; call < CallsEach; ++call) answer(call);
        });
    }
    // The scenes change under the threads' feet, as they do in play.
    for (int frame = 0; frame < 100; ++frame) {
        Destroy(&GameObject::Create("Passing"));
        engine->Step(0.05);
    }
    // Destroying the threads joins them, so the last actions are queued before the final second of
    // frames runs them.
    threads.clear();
    RunFor(1);
    EXPECT_EQ(heard, Threads * CallsEach);

    // An answer that comes as the game ends is dropped.
    const std::jthread late([answer] { answer(1); });
    // The late thread may hand over before, during or after this. No frame follows that could run
    // its action, so the count must not move.
    engine.reset();
    EXPECT_EQ(heard, Threads * CallsEach);
}

TEST_F(HandOverTest, DelayedActionsNeedTheDispatchObjectAndAFaultyOneCostsOnlyItself) {
    int ran = 0;
    // There is no dispatch object yet, so this action is lost and ran ends at 1, not 2.
    Ads::AdsMainThread::After(1, [&ran] { ++ran; });
    Ads::AdsMainThread::Create();
    // A second call must not add a second dispatcher.
    Ads::AdsMainThread::Create();
    ASSERT_TRUE(Engine::Get<Scenes>().FindObject(Ads::AdsMainThread::ObjectName));
    EXPECT_EQ(Engine::Get<Scenes>().FindComponents<Ads::AdsMainThread>().size(), 1);

    Ads::AdsMainThread::After(1, [] { throw std::runtime_error("a faulty delayed action"); });
    Ads::AdsMainThread::After(1, [&ran] { ++ran; });
    bool dispatched = false;
    Ads::AdsMainThread::Run([] { throw std::runtime_error("a faulty dispatched action"); });
    Ads::AdsMainThread::Run([&dispatched] { dispatched = true; });
    // Once the queue exists, even the main thread's own action waits for a frame instead of
    // running at once.
    EXPECT_FALSE(dispatched);
    RunFor(2);
    EXPECT_TRUE(dispatched);
    EXPECT_EQ(ran, 1);
}

TEST_F(HandOverTest, ConsentAndVideosGoThroughWithEveryAnswerGivenTwice) {
    Local::Settings& settings = Engine::Get<Local::Host>().settings;
    // The "*" entry covers all calls of a service, so each load, show and close is reported twice.
    settings.consent.calls["*"] = settings.ads.calls["*"] = {Local::Answer::Twice};
    Local::Screen& screen = Engine::Get<Local::Screen>();
    Ads::AdsConsent::Instance().Begin();
    RunFor(1);
    screen.AnswerDialog(true);
    RunFor(1);
    ASSERT_TRUE(Ads::AdsConsent::Instance().CanRequestAds());
    EXPECT_FALSE(screen.Dialog());

    constexpr int Videos = 5;
    int loads = 0, closes = 0;
    Ads::AdSlot slot(AdFormat::Rewarded, "unit", {this, [] { return true; }});
    slot.OnLoaded.Add(this, [&] { ++loads; });
    slot.OnClosed.Add(this, [&] {
        ++closes;
        // Gives up the shown ad, so that the next round loads a fresh one.
        slot.Empty();
    });
    for (int video = 0; video < Videos; ++video) {
        slot.LoadAfter(0);
        RunFor(1);
        ASSERT_TRUE(slot.CanShow());
        bool rewarded = false;
        slot.Held()->Show([&rewarded] { Ads::AdsMainThread::Run([&rewarded] { rewarded = true; }); });
        // Long enough for the reward to be earned before the ad is closed.
        RunFor(6);
        screen.CloseAd();
        RunFor(1);
        EXPECT_TRUE(rewarded);
    }
    // Five rounds must give exactly five of each; a repeated answer that got through would make it
    // more.
    EXPECT_EQ(loads, Videos);
    EXPECT_EQ(closes, Videos);
}

}  // namespace
}  // namespace Veldra
