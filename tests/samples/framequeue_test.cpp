// The window's events handed out a frame at a time: every change of a key or
// a mouse button in a frame of its own, nothing lost, nothing reordered.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <samples/framequeue.h>

namespace {

// An event named by a letter, and what it does to a switch, if anything.
struct Event {
    char name;
    std::optional<samples::Toggle> toggle;
};

std::optional<samples::Toggle> toggleof(const Event& event) {
    return event.toggle;
}

constexpr int32_t returnkey = 13;
constexpr int32_t five = '5';
constexpr int32_t leftbutton = 1;

Event down(char name, int32_t key) {
    return {name, samples::Toggle{{samples::Switch::Kind::key, key}, true}};
}
Event up(char name, int32_t key) {
    return {name, samples::Toggle{{samples::Switch::Kind::key, key}, false}};
}
Event button(char name, bool pressed) {
    return {name, samples::Toggle{{samples::Switch::Kind::mousebutton, leftbutton}, pressed}};
}
Event other(char name) {
    return {name, std::nullopt};
}

// The events each frame hands out, by name, until none is left.
std::vector<std::string> frames(const std::vector<Event>& events) {
    samples::FrameQueue<Event> queue(toggleof);
    for (const Event& event : events) queue.push(event);
    std::vector<std::string> handed;
    while (queue.waiting() > 0) {
        std::string frame;
        queue.deliver([&frame](const Event& event) { frame += event.name; });
        handed.push_back(frame);
    }
    return handed;
}

TEST(FrameQueue, EveryChangeOfASwitchIsHandedOutInAFrameOfItsOwn) {
    struct Case {
        const char* what;
        std::vector<Event> events;
        std::vector<std::string> frames;
    };
    const Case cases[] = {
        {"a quick Return: its release waits a frame",
         {down('d', returnkey), up('u', returnkey)},
         {"d", "u"}},
        {"a value typed and entered: the text keeps its place between the keys",
         {down('a', five), other('5'), up('b', five), down('c', returnkey), up('e', returnkey)},
         {"a5", "bc", "e"}},
        {"a key's repeats while held change nothing",
         {down('a', five), down('b', five), down('c', five), up('d', five)},
         {"abc", "d"}},
        {"different keys change in one frame",
         {down('a', five), down('b', returnkey), up('c', returnkey)},
         {"ab", "c"}},
        {"what follows a held-back change waits behind it",
         {down('a', returnkey), up('b', returnkey), other('m'), down('c', five)},
         {"a", "bmc"}},
        {"a quick click: the release waits a frame, the motion after it too",
         {button('d', true), button('u', false), other('m')},
         {"d", "um"}},
        {"a release never pressed changes nothing",
         {up('a', returnkey), down('b', returnkey)},
         {"ab"}},
        {"a double tap: four changes, four frames",
         {down('a', five), up('b', five), down('c', five), up('d', five)},
         {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases) EXPECT_EQ(frames(c.events), c.frames) << c.what;
}

// The state carries from frame to frame: a key put down in one frame may
// come up in the next, and a frame with nothing waiting hands out nothing.
TEST(FrameQueue, TheStateCarriesOverFrames) {
    samples::FrameQueue<Event> queue(toggleof);
    std::string handed;
    const auto take = [&handed](const Event& event) { handed += event.name; };
    queue.push(down('a', returnkey));
    queue.deliver(take);
    queue.deliver(take);
    queue.push(up('b', returnkey));
    queue.push(down('c', returnkey));
    queue.deliver(take);
    EXPECT_EQ(handed, "ab");
    queue.deliver(take);
    EXPECT_EQ(handed, "abc");
    EXPECT_EQ(queue.waiting(), 0u);
}

}  // namespace
