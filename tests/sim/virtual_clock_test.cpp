/*
 * Checks the virtual clock's timer rules. Sleep moves time without firing timers, like a pause
 * inside running work, while advance fires them. Each overdue timer fires once, in due order. A
 * tick may change its interval, outlast its interval, delete its own timer or sleep past the end
 * of the advance.
 */
#include <gtest/gtest.h>

#include "sim/virtual_clock.h"

using namespace kt;
using namespace kt::sim;

TEST(VirtualClock, TimersFireInOrderAndPausesFireNone) {
    VirtualClock clock;
    std::vector<std::pair<char, long>> fired;
    auto a = clock.makeTimer();
    auto b = clock.makeTimer();
    a->onTick = [&] { fired.push_back({'a', static_cast<long>(clock.elapsed().count())}); };
    b->onTick = [&] { fired.push_back({'b', static_cast<long>(clock.elapsed().count())}); };
    a->start(1000);
    b->start(1500);
    clock.sleep(Ms(5000));  // a pause inside work: no tick
    EXPECT_TRUE(fired.empty());
    clock.advance(Ms(1000));  // overdue ticks come once each, right away
    ASSERT_GE(fired.size(), 2u);
    // Timer a was due at 1000 and b at 1500, both before the sleep ended at 5000, so both fire at
    // 5000 with a first.
    EXPECT_EQ(fired[0], (std::pair<char, long>{'a', 5000}));
    EXPECT_EQ(fired[1], (std::pair<char, long>{'b', 5000}));
}

TEST(VirtualClock, IntervalChangedInsideATickCountsFromThatTick) {
    VirtualClock clock;
    auto t = clock.makeTimer();
    std::vector<long> at;
    t->onTick = [&] {
        at.push_back(static_cast<long>(clock.elapsed().count()));
        t->setInterval(20000);
        if (at.size() == 4) t->stop();
    };
    t->start(2000);
    clock.advance(Ms(100000));
    // After the 2000 ms start, each new interval counts from the tick that set it: 22000, 42000,
    // 62000. The fourth tick then stops the timer.
    EXPECT_EQ(at, (std::vector<long>{2000, 22000, 42000, 62000}));
}

TEST(VirtualClock, AHandlerLongerThanTheIntervalIsFollowedAtOnce) {
    VirtualClock clock;
    auto t = clock.makeTimer();
    std::vector<long> at;
    t->onTick = [&] {
        at.push_back(static_cast<long>(clock.elapsed().count()));
        clock.sleep(Ms(25000));  // a scan longer than the 20 s interval
        if (at.size() == 3) t->stop();
    };
    t->start(20000);
    clock.advance(Ms(200000));
    // Each tick ends 25000 ms after it began, past the 20000 ms interval, so the next one fires at
    // that end: 20000, 45000, 70000.
    EXPECT_EQ(at, (std::vector<long>{20000, 45000, 70000}));
}

TEST(VirtualClock, ATimerMayBeDeletedByItsOwnTick) {
    VirtualClock clock;
    auto t = clock.makeTimer();
    int ticks = 0;
    t->onTick = [&] {
        ++ticks;
        t.reset();
    };
    t->start(10);
    clock.advance(Ms(100));
    EXPECT_EQ(ticks, 1);
}

TEST(VirtualClock, TimeNeverRunsBackAfterATickWhoseWorkOutlastsTheAdvance) {
    VirtualClock clock;
    auto t = clock.makeTimer();
    t->onTick = [&] {
        clock.sleep(Ms(2000));  // a scan that ends after the advance's end
        t->stop();
    };
    t->start(1000);
    clock.advance(Ms(1500));
    EXPECT_EQ(clock.elapsed(), Ms(3000));
}
