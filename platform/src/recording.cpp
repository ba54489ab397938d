/*
 * Keeps a list of the calls made to it: each drawing or state method appends a Call with its name
 * and its arguments as numbers, in the order they come. The setters also put their values into
 * state_, after recording them as given. draws() picks the drawing calls out of the list, and
 * operator<< writes a call as text.
 */
#include "platform/recording.h"

#include <ostream>

namespace platform {

// Writes the image, then the text, then the numbers, with no comma before the first of them:
// drawtext of hi at (1, 2) comes out as drawtext("hi", 1, 2).
std::ostream& operator<<(std::ostream& out, const Call& call) {
    out << call.name << '(';
    const char* separator = "";
    if (call.image) {
        out << "image #" << call.image->id();
        separator = ", ";
    }
    // Chosen by name and not by whether there is text, so drawing an empty string still shows its
    // quotes.
    if (call.name == "drawtext") {
        out << '"' << call.text << '"';
        separator = ", ";
    }
    for (double arg : call.args) {
        out << separator << arg;
        separator = ", ";
    }
    return out << ')';
}

RecordingBackend::RecordingBackend(int width, int height) : width_(width), height_(height) {}

std::vector<Call> RecordingBackend::draws() const {
    std::vector<Call> draws;
    for (const Call& call : calls_) {
        // The prefix leaves out cls, flip and the setters; the calls kept are copies, in their
        // recorded order.
        if (call.name.starts_with("draw")) draws.push_back(call);
    }
    return draws;
}

void RecordingBackend::setalpha(float alpha) {
    calls_.push_back({"setalpha", {alpha}});
    state_.setalpha(alpha);
}

void RecordingBackend::setcolor(int red, int green, int blue) {
    calls_.push_back(
        {"setcolor",
         {static_cast<double>(red), static_cast<double>(green), static_cast<double>(blue)}});
    state_.setcolor(red, green, blue);
}

void RecordingBackend::setblend(int mode) {
    calls_.push_back({"setblend", {static_cast<double>(mode)}});
    state_.blend = mode;
}

void RecordingBackend::setrotation(float degrees) {
    calls_.push_back({"setrotation", {degrees}});
    state_.rotation = degrees;
}

void RecordingBackend::setscale(float x, float y) {
    calls_.push_back({"setscale", {x, y}});
    state_.scalex = x;
    state_.scaley = y;
}

void RecordingBackend::drawline(float x1, float y1, float x2, float y2, int lastpixel) {
    calls_.push_back({"drawline", {x1, y1, x2, y2, static_cast<double>(lastpixel)}});
}

void RecordingBackend::drawoval(float x, float y, float width, float height) {
    calls_.push_back({"drawoval", {x, y, width, height}});
}

void RecordingBackend::drawimage(const Image& image, float x, float y, int frame) {
    // Only the image's address is kept, so the image must still exist when the call is printed,
    // which asks it for its id.
    calls_.push_back({"drawimage", {x, y, static_cast<double>(frame)}, &image});
}

void RecordingBackend::drawtext(std::string_view text, float x, float y) {
    // The text is copied, as the characters behind the view may be gone once this returns.
    calls_.push_back({"drawtext", {x, y}, nullptr, std::string(text)});
}

void RecordingBackend::cls() {
    calls_.push_back({"cls", {}});
}

void RecordingBackend::flip(int sync) {
    calls_.push_back({"flip", {static_cast<double>(sync)}});
}

}  // namespace platform
