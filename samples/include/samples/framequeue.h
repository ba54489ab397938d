// The window's events, handed out a frame at a time so that every change of
// a key or a mouse button is seen in a frame of its own. Dear ImGui 1.86
// reads their state once a frame: a press and its release inside one frame
// never reach it, and a quick Return leaves a field in edit mode.
#pragma once

#include <compare>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace samples {

// A key or a mouse button.
struct Switch {
    enum class Kind { key, mousebutton };
    Kind kind = Kind::key;
    int32_t code = 0;
    auto operator<=>(const Switch&) const = default;
};

// What an event does to a switch: puts it down or lets it up.
struct Toggle {
    Switch which;
    bool down = false;
};

// The switches' state as handed out, and which changed this frame.
class ToggleLog {
public:
    // Starts a frame: every switch may change once again.
    void nextframe() { changed_.clear(); }
    // True, taking it into the state, unless it changes a switch that has
    // already changed this frame. A repeat of a key held changes nothing.
    bool admits(const Toggle& toggle);

private:
    std::map<Switch, bool> down_;
    std::set<Switch> changed_;
};

template <class Event>
class FrameQueue {
public:
    // What the event does to a switch, if anything.
    using Classify = std::optional<Toggle> (*)(const Event&);

    explicit FrameQueue(Classify classify) : classify_(classify) {}

    void push(const Event& event) { waiting_.push_back(event); }

    // Hands this frame's events to `handle` in the order they came. Stops
    // before the first that would change a switch already changed this
    // frame, and keeps it and every later one, in order, for the next frame.
    template <class Handle>
    void deliver(Handle&& handle) {
        log_.nextframe();
        while (!waiting_.empty()) {
            const std::optional<Toggle> toggle = classify_(waiting_.front());
            if (toggle && !log_.admits(*toggle)) return;
            const Event event = waiting_.front();
            waiting_.pop_front();
            handle(event);
        }
    }

    std::size_t waiting() const { return waiting_.size(); }

private:
    Classify classify_;
    std::deque<Event> waiting_;
    ToggleLog log_;
};

}  // namespace samples
