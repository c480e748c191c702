/*
 * Checks how events, keyed events and delegates treat listeners that are added, removed or
 * destroyed, even in the middle of a raise. Scribe appends a letter for each writing call, so its
 * text shows which listeners ran and in what order. A listener is tied to an object and may ignore
 * the event's argument.
 */
#include <gtest/gtest.h>

#include "platform/core/unique_action.h"

namespace Veldra {
namespace {

struct Scribe : Object {
    void WriteA() { text += 'a'; }
    void WriteB() { text += 'b'; }
    void Write(char letter) { text += letter; }
    int Twice(int value) const { return 2 * value; }
    std::string Take() { return std::exchange(text, {}); }

    std::string text;
};

TEST(Event, RemovingTakesOutTheLastEqualListener) {
    Scribe scribe;
    Event<char> event;
    event.Add(&scribe, &Scribe::WriteA);
    event.Add(&scribe, &Scribe::Write);
    event.Add(&scribe, &Scribe::WriteA);
    event.Remove(&scribe, &Scribe::WriteB);
    event.Raise('x');
    event.Remove(&scribe, &Scribe::WriteA);
    event.Raise('y');
    // The first raise gives a, x, a. Removing WriteB, which was never added, changes nothing;
    // removing WriteA takes the second one, so the next raise gives a, y. Taking the first would
    // give y, a.
    EXPECT_EQ(scribe.Take(), "axaay");
}

TEST(Event, ChangesDuringARaiseCountFromTheNext) {
    Scribe scribe;
    Event<> event;
    event.Add(&scribe, [&] {
        // The raise in progress still calls WriteA after this removal, and WriteB waits for the
        // second raise.
        event.RemoveAll(&scribe);
        event.Add(&scribe, &Scribe::WriteB);
    });
    event.Add(&scribe, &Scribe::WriteA);
    event.Raise();
    event.Raise();
    EXPECT_EQ(scribe.Take(), "ab");
}

TEST(Event, AListenerMayDestroyOtherListenersAndTheEvent) {
    Scribe last;
    auto doomed = std::make_unique<Scribe>();
    auto event = std::make_unique<Event<>>();
    event->Add(doomed.get(), [&] {
        // The second listener hangs on `doomed` and must be skipped, while the third still runs
        // although the event itself is gone.
        doomed.reset();
        event.reset();
    });
    event->Add(doomed.get(), [&] { last.WriteA(); });
    event->Add(&last, &Scribe::WriteB);
    event->Raise();
    EXPECT_EQ(last.Take(), "b");
}

TEST(Event, AKeyedEventCallsOnlyItsKey) {
    Scribe scribe;
    UniqueAction<int, char> keyed;
    keyed.AddListener(1, {&scribe, &Scribe::Write});
    keyed.AddListener(2, {&scribe, &Scribe::WriteB});
    keyed.Invoke(1, 'x');
    keyed.Invoke(3, 'y');
    // An equal pair of object and method finds the listener; it need not be the delegate that was
    // added.
    keyed.RemoveListener(1, {&scribe, &Scribe::Write});
    keyed.Invoke(1, 'z');
    UniqueAction<> untyped;
    untyped.AddListener("door", {&scribe, &Scribe::WriteA});
    untyped.Invoke("door");
    untyped.RemoveAllListeners("door");
    untyped.Invoke("door");
    EXPECT_EQ(scribe.Take(), "xa");
}

// Holds if either call compiles, so its negation in the static_assert demands that both are
// missing.
template <class Face>
concept CanRaiseOrClear = requires(Face& face) { face.Raise('x'); } || requires(Face& face) { face.Clear(); };

TEST(Event, AKeyedEventHandsSubscribersOnlyTheFaceToListenOn) {
    UniqueAction<int, char> keyed;
    IUniqueEvent<int, char>& subscribed = keyed;
    static_assert(!CanRaiseOrClear<decltype(subscribed[1])>, "only the owner raises and clears");

    Scribe scribe;
    subscribed[1].Add(&scribe, &Scribe::Write);
    subscribed[1].Add(&scribe, &Scribe::WriteA);
    subscribed[1].Remove(&scribe, &Scribe::WriteA);
    keyed.Invoke(1, 'x');
    keyed.Invoke(2, 'y');
    EXPECT_EQ(scribe.Take(), "x");
}

TEST(Event, AnUnboundDelegateAnswersNothing) {
    Delegate<int(int)> twice;
    EXPECT_EQ(twice(4), 0);
    {
        Scribe scribe;
        twice.Bind(&scribe, &Scribe::Twice);
        EXPECT_EQ(twice(4), 8);
    }
    // The bound object has left its scope; the delegate answers 0 again, as if it had never been
    // bound.
    EXPECT_EQ(twice(4), 0);
}

TEST(Event, AValueIsRaisedOnlyWhenItChangesAndIsStoredFirst) {
    Scribe scribe;
    char stored = 'a';
    Event<char> changed;
    changed.Add(&scribe, [&](char mark) {
        // `stored` is read during the call and already shows the new letter. Setting 'b' again
        // raises nothing, so no '?' appears.
        scribe.Write(stored);
        scribe.Write(mark);
    });
    SetAndRaiseIfChanged(stored, 'b', changed, '!');
    SetAndRaiseIfChanged(stored, 'b', changed, '?');
    SetAndRaiseIfChanged(stored, 'c', changed, '.');
    EXPECT_EQ(scribe.Take(), "b!c.");
}

}  // namespace
}  // namespace Veldra
