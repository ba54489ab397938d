/*
 * Tracks which keys are held and how often each was pressed since it was last asked about.
 * Questions poll the current backend first, so that they answer from fresh events. A key outside
 * 0..keycount - 1 is ignored, and reads as 0.
 */
#include "platform/keyboard.h"

#include "platform/backend.h"

namespace platform {
namespace {
bool known(int key) {
    return key >= 0 && key < Keyboard::keycount;
}
}  // namespace

void Keyboard::press(int key, bool repeat) {
    if (!known(key) || repeat) return;
    // Only a key that was up adds a hit: press, press, release, press counts 2.
    if (!held_[key]) ++hits_[key];
    held_[key] = true;
}

void Keyboard::release(int key) {
    if (known(key)) held_[key] = false;
}

void Keyboard::clear() {
    held_.fill(false);
    hits_.fill(0);
}

int Keyboard::down(int key) const {
    return known(key) && held_[key] ? 1 : 0;
}

int Keyboard::hit(int key) {
    if (!known(key)) return 0;
    // Reading the count empties it, so each press is reported once.
    const int hits = hits_[key];
    hits_[key] = 0;
    return hits;
}

Keyboard& keyboard() {
    static Keyboard windowkeyboard;
    return windowkeyboard;
}

namespace {
void pollevents() {
    if (Backend* backend = currentbackend()) backend->pollevents();
}
}  // namespace

int keydown(int key) {
    pollevents();
    return keyboard().down(key);
}

int keyhit(int key) {
    pollevents();
    return keyboard().hit(key);
}

}  // namespace platform
