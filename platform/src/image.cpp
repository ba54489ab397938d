/*
 * Ties RGBA bytes to a size that is checked against them, and gives each image built from pixels a
 * fresh id, counted from 1.
 */
#include "platform/image.h"

#include <atomic>
#include <stdexcept>
#include <string>

namespace platform {
namespace {
bool centrehandles = false;
std::atomic<std::uint64_t> lastid{0};
}  // namespace

void automidhandle(bool on) {
    centrehandles = on;
}

Image::Image(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)), id_(++lastid) {
    // The signs are tested first, as -1 by -1 cast to size_t multiplies to 1 and would let 4 bytes
    // pass. An image of 0 by 0 with no bytes is accepted.
    if (width < 0 || height < 0 ||
        pixels_.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        throw std::invalid_argument("an image of " + std::to_string(width) + "x" +
                                    std::to_string(height) + " pixels needs " +
                                    "width * height * 4 bytes of RGBA, not " +
                                    std::to_string(pixels_.size()));
    }
    // The setting is read only at construction, so a later automidhandle leaves this image alone;
    // a width of 5 gives 2.5.
    if (centrehandles) sethandle(static_cast<float>(width) / 2, static_cast<float>(height) / 2);
}

void Image::sethandle(float x, float y) {
    handlex_ = x;
    handley_ = y;
}

}  // namespace platform
