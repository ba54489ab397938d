/*
 * Feeds presses and releases to a Keyboard and checks its two answers: whether a key is down now,
 * and how many presses came since the last hit query. The first four tests each use a Keyboard of
 * their own. The last goes through the free functions, which let the current backend deliver its
 * events and then read the shared platform::keyboard().
 */
#include <gtest/gtest.h>

#include <platform/keyboard.h>
#include <platform/recording.h>

using platform::Keyboard;

TEST(Keyboard, HitsCountPressesSinceTheLastHitQueryAndTheQueryResetsThem) {
    Keyboard keys;
    keys.press('D');
    keys.release('D');
    keys.press('D');
    EXPECT_EQ(keys.hit('D'), 2);
    EXPECT_EQ(keys.hit('D'), 0);
    EXPECT_EQ(keys.down('D'), 1) << "the hit query leaves the held state";
    EXPECT_EQ(keys.hit('C'), 0) << "counts are per key";
}

TEST(Keyboard, HoldingAKeyCountsOnceWhateverTheAutoRepeat) {
    Keyboard keys;
    keys.press(platform::keys::space);
    for (int i = 0; i < 30; ++i) keys.press(platform::keys::space, true);
    EXPECT_EQ(keys.hit(platform::keys::space), 1);
    EXPECT_EQ(keys.down(platform::keys::space), 1);
    keys.release(platform::keys::space);
    EXPECT_EQ(keys.down(platform::keys::space), 0);
    EXPECT_EQ(keys.hit(platform::keys::space), 0);
}

TEST(Keyboard, ClearingForgetsHeldKeysAndCounts) {
    Keyboard keys;
    keys.press(platform::keys::escape);
    keys.press('C');
    keys.clear();
    EXPECT_EQ(keys.down(platform::keys::escape), 0);
    EXPECT_EQ(keys.hit('C'), 0);
    keys.press('C');
    EXPECT_EQ(keys.hit('C'), 1) << "a key held through the clear counts again once pressed";
}

TEST(Keyboard, CodesOutsideTheTableAreIgnored) {
    Keyboard keys;
    // One below the first code, the first past the end of the table, and one far beyond it.
    for (int code : {-1, Keyboard::keycount, 100000}) {
        keys.press(code);
        EXPECT_EQ(keys.down(code), 0) << code;
        EXPECT_EQ(keys.hit(code), 0) << code;
    }
}

TEST(Keyboard, QueriesReadTheWindowKeyboardAfterItsEvents) {
    // A backend whose events are one press of D.
    class OnePress final : public platform::RecordingBackend {
    public:
        void pollevents() override {
            // The guard makes the first poll the sole source of a press, so the polls of later
            // queries add nothing to the count.
            if (!pressed) platform::keyboard().press('D');
            pressed = true;
        }
        bool pressed = false;
    } backend;
    platform::ScopedBackend use(backend);
    // This keyboard outlives the test, so it is emptied before and after, or state would leak
    // between tests.
    platform::keyboard().clear();
    EXPECT_EQ(platform::keyhit('D'), 1);
    EXPECT_EQ(platform::keydown('D'), 1);
    EXPECT_EQ(platform::keyhit('D'), 0);
    platform::keyboard().clear();
}
