/*
 * Checks event dispatch, grouped subscriptions, model changes and the event loop's handling of
 * errors and lifetimes. Each test hangs listeners that write to a local counter or list on a
 * dispatcher, raises events by hand and compares what was heard. The subscriptions sit in named
 * handles or in a group whose end also ends them, so those locals must stay in scope as long as
 * calls are expected.
 */
#include "common/models/ModelBase.h"
#include "common/utils/events/ListenerGroup.h"
#include "platform/events/EventLoop.h"

#include <gmock/gmock.h>

namespace kestrova {
namespace {

using testing::ElementsAre;

struct Counter {
    void count() { ++calls; }
    void countTen(const Event& /*event*/) { calls += 10; }
    int calls = 0;
};

TEST(EventDispatcher, ListenersMayComeAndGoDuringADispatch) {
    EventDispatcher source;
    std::vector<std::string> heard;
    // Declared before the first listener because its lambda captures them by reference and uses
    // them while the dispatch is still running.
    Handle late;
    Handle second;
    Handle first = source.addEventListener("x", [&] {
        first.cancel();
        second.cancel();
        late = source.addEventListener("x", [&] { heard.emplace_back("late"); });
        heard.emplace_back("first");
    });
    second = source.addEventListener("x", [&] { heard.emplace_back("second"); });

    source.dispatchEvent(Event{"x"});
    // "second" is cancelled before its turn and "late" is added during the dispatch, so neither is
    // heard in this round.
    EXPECT_THAT(heard, ElementsAre("first"));
    source.dispatchEvent(Event{"x"});
    EXPECT_THAT(heard, ElementsAre("first", "late"));
}

TEST(EventDispatcher, OutlivesAListenerThatDropsIt) {
    auto source = make<EventDispatcher>();
    Counter counter;
    // The listener gives up the reference through which the dispatch was started, and the listener
    // after it must still be called.
    const Handle dropping = source->addEventListener("x", [&] { source.reset(); });
    const Handle counting = source->addEventListener("x", {&counter, &Counter::count});

    source->dispatchEvent(Event{"x"});
    EXPECT_EQ(counter.calls, 1);
    EXPECT_FALSE(counting.active());
}

TEST(ListenerGroup, SubscribesOnceAndFilters) {
    EventDispatcher first;
    EventDispatcher second;
    Counter counter;
    // One round sends four events, a click and an over to each dispatcher, and starts again from
    // zero.
    const auto callsOfOneRound = [&] {
        counter.calls = 0;
        for (EventDispatcher* source : {&first, &second})
            for (const char* type : {"click", "over"})
                source->dispatchEvent(Event{type});
        return counter.calls;
    };
    {
        ListenerGroup group;
        group.add({&counter, &Counter::count}, first, "click");
        // The same listener, dispatcher and type a second time adds no entry, or the clicks on the
        // first dispatcher would count double.
        group.add({&counter, &Counter::count}, first, "click");
        group.add({&counter, &Counter::count}, second, "click");
        group.add({&counter, &Counter::countTen}, first, "over");
        // One for the click on each dispatcher and ten for the over on the first: 1 + 1 + 10 = 12.
        EXPECT_EQ(callsOfOneRound(), 12);

        // A filter matches on the fields it names, here on both dispatchers. Disabled entries fall
        // silent but stay in the group, so the length is still 3.
        group.disable({.type = "click"});
        EXPECT_EQ(callsOfOneRound(), 10);
        EXPECT_EQ(group.length(), 3U);
        // Only the click on the second dispatcher comes back: 1 + 10 = 11.
        group.enable({.dispatcher = &second});
        EXPECT_EQ(callsOfOneRound(), 11);

        // Matches the entry that is still disabled as well, which leaves countTen alone.
        group.remove({.listener = Listener{&counter, &Counter::count}});
        EXPECT_EQ(callsOfOneRound(), 10);
        EXPECT_EQ(group.length(), 1U);
    }
    EXPECT_EQ(callsOfOneRound(), 0);
}

TEST(ModelBase, RaisesItsOwnChangesAndRefusesOthers) {
    struct Score : ModelBase {
        void change() { update("points", 5, 3); }
    } score;
    std::vector<int> heard;
    const Handle listening = score.addEventListener("points", [&](const Event& event) {
        const auto& change = dynamic_cast<const ChangeEvent&>(event);
        heard = {change.newAs<int>(), change.oldAs<int>()};
    });

    // A change event handed in from outside throws before a listener hears it; only update, called
    // by the model itself, gets through.
    EXPECT_THROW(score.dispatchEvent(ChangeEvent{"points", 1, 2}), std::logic_error);
    EXPECT_TRUE(heard.empty());
    score.change();
    EXPECT_THAT(heard, ElementsAre(5, 3));
}

TEST(EventLoop, ReportsErrorsAndReleasesOnlyAfterTheOutermostCall) {
    std::vector<std::string> errors;
    EventLoop::setErrorHandler([&](const std::string& what) { errors.push_back(what); });
    std::weak_ptr<int> watched;
    EventLoop::call([&] {
        EventLoop::call([&] {
            auto object = make<int>();
            watched = object;
            EventLoop::keepAlive(std::move(object));
            // The inner call passes the message to the handler and returns normally, so the outer
            // one goes on. The kept object must last until the outer one ends.
            throw std::runtime_error("broken");
        });
        EXPECT_FALSE(watched.expired());
    });
    // The handler refers to the local list, so it is taken away before that list is gone.
    EventLoop::setErrorHandler(nullptr);

    EXPECT_TRUE(watched.expired());
    EXPECT_THAT(errors, ElementsAre("broken"));
}

} // namespace
} // namespace kestrova
