// Keyboard events from SDL's queue, pushed as the window system would.
#include <SDL.h>
#include <gtest/gtest.h>

#include <platform/keyboard.h>
#include <platform/sdl/events.h>

#include "canvas.h"

using platform::Keyboard;
using platform::sdl::processevents;

namespace {

// Queues a key event with the fields set here and the others zero. A failed ASSERT leaves just
// this helper: the failure is recorded, but the calling test goes on.
void pushkey(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = key;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// The window id stays 0, so the event names no particular window.
void pushwindow(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// Starts SDL's events for each test and empties the queue, so that events left from the start or
// from an earlier test are not counted. The fixture is built anew for each test, and keys with it.
class SdlEvents : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // Subsystem starts are counted by SDL, so each one needs its matching quit.
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    Keyboard keys;
};

}  // namespace

TEST_F(SdlEvents, SdlKeysMapToTheDrawingLayersCodes) {
    struct Case {
        SDL_Keycode key;
        int code;
    };
    // SDL's letter keys have lower-case values, 'c' being 99, while the codes are upper case, 67.
    // F1 has no code here and gives 0.
    for (Case c :
         {Case{SDLK_ESCAPE, 27}, Case{SDLK_SPACE, 32}, Case{SDLK_c, 67}, Case{SDLK_d, 68},
          Case{SDLK_a, 'A'}, Case{SDLK_z, 'Z'}, Case{SDLK_0, '0'}, Case{SDLK_RETURN, 13},
          Case{SDLK_LEFT, 37}, Case{SDLK_DOWN, 40}, Case{SDLK_LEFTBRACKET, '['},
          Case{SDLK_RIGHTBRACKET, ']'}, Case{SDLK_F5, 116}, Case{SDLK_F9, 120}, Case{SDLK_F1, 0}}) {
        EXPECT_EQ(platform::sdl::keycode(c.key), c.code) << SDL_GetKeyName(c.key);
    }
}

TEST_F(SdlEvents, PressesCountOnceEachAndAutoRepeatAddsNothing) {
    pushkey(SDL_KEYDOWN, SDLK_d);
    pushkey(SDL_KEYDOWN, SDLK_d, true);
    pushkey(SDL_KEYDOWN, SDLK_d, true);
    processevents(keys);
    EXPECT_EQ(keys.down('D'), 1);
    EXPECT_EQ(keys.hit('D'), 1);
    // D is still held from the first part. This release ends that press, which the query above has
    // already counted, so just the two full presses that follow remain.
    pushkey(SDL_KEYUP, SDLK_d);
    pushkey(SDL_KEYDOWN, SDLK_d);
    pushkey(SDL_KEYUP, SDLK_d);
    pushkey(SDL_KEYDOWN, SDLK_d);
    pushkey(SDL_KEYUP, SDLK_d);
    processevents(keys);
    EXPECT_EQ(keys.down('D'), 0);
    EXPECT_EQ(keys.hit('D'), 2) << "two presses between queries";
}

TEST_F(SdlEvents, AChangeOfFocusClearsHeldKeysAndCounts) {
    for (Uint8 change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        // The presses are queued ahead of the focus change, so events must be handled in order:
        // clearing before the presses were read would leave both keys down.
        pushkey(SDL_KEYDOWN, SDLK_ESCAPE);
        pushkey(SDL_KEYDOWN, SDLK_c);
        pushwindow(change);
        processevents(keys);
        EXPECT_EQ(keys.down(platform::keys::escape), 0) << int(change);
        EXPECT_EQ(keys.hit('C'), 0) << int(change);
    }
}

TEST_F(SdlEvents, CloseRequestsAreIgnored) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    pushwindow(SDL_WINDOWEVENT_CLOSE);
    // Queued last, to show that neither close request stops the processing.
    pushkey(SDL_KEYDOWN, SDLK_SPACE);
    processevents(keys);
    EXPECT_EQ(keys.hit(platform::keys::space), 1) << "events after them still arrive";
    // With a null array and SDL_PEEKEVENT the call counts the waiting events without removing
    // them.
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 0)
        << "all taken off the queue";
}

using SdlKeyQueries = Canvas;

TEST_F(SdlKeyQueries, KeyQueriesProcessTheWindowsPendingEventsFirst) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // The free functions read the shared keyboard, so it is emptied here and again at the end.
    platform::keyboard().clear();
    pushkey(SDL_KEYDOWN, SDLK_ESCAPE);
    // Nothing here calls processevents: the query itself has to take the press off the queue.
    EXPECT_EQ(platform::keydown(platform::keys::escape), 1);
    pushkey(SDL_KEYUP, SDLK_ESCAPE);
    pushkey(SDL_KEYDOWN, SDLK_SPACE);
    EXPECT_EQ(platform::keyhit(platform::keys::space), 1);
    // The release was queued before the press of space, so the keyhit query has already processed
    // it.
    EXPECT_EQ(platform::keydown(platform::keys::escape), 0);
    platform::keyboard().clear();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}
