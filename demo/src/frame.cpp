#include "sandbox/frame.h"

#include <string>

#include <platform/graphics.h>

namespace sandbox {

using physics::Verlet;

namespace {

// Very heavy, so the particles it hits barely slow it; fired 30 units per
// step to the right.
void fireheavyball() {
    Verlet::Create(100, 500, 10, 100000, -1, 1, -30, 0, 0);
}

void release(Scene& scene) {
    scene.releaselink->remove();
    scene.sling = Sling::released;
}

// A new projectile in a random colour, the lever put back where it started
// (keeping its velocity), and a new release link.
void rearm(Scene& scene, const Random& random) {
    auto top = Verlet::Create(0, 670, 5, 0.04f, scene.nextid, 1, 0, 0, 0.9f);
    auto right = Verlet::Create(5, 675, 5, 0.04f, scene.nextid, 1, 0, 0, 0.2f);
    auto left = Verlet::Create(-5, 675, 5, 0.04f, scene.nextid, 1, 0, 0, 0.2f);
    const int red = static_cast<int>(random(100.0, 255.0));
    const int green = static_cast<int>(random(100.0, 255.0));
    const int blue = static_cast<int>(random(100.0, 255.0));
    for (const auto& particle : {right, left, top}) particle->color(red, green, blue);
    link(right, left);
    link(right, top);
    link(left, top);
    scene.nextid += 1;
    scene.armtip->setposition(0, 650);
    scene.weighttop->setposition(130, 650);
    scene.weightright->setposition(140, 660);
    scene.weightleft->setposition(120, 660);
    scene.releaselink = link(scene.armtip, top);
    scene.sling = Sling::armed;
}

}  // namespace

void applykeys(Scene& scene, Input& input, const Random& random) {
    if (input.hits(keyd) > 0) fireheavyball();
    if (input.hits(keyc) > 0) makeverletgrid(scene, 700, 600, 10, 10);
    // The space bar is asked once per frame, by whichever state the sling is in.
    if (input.hits(keyspace) > 0) {
        if (scene.sling == Sling::armed) {
            release(scene);
        } else {
            rearm(scene, random);
        }
    }
}

void updateframe(Scene& scene, Input& input, const Random& random) {
    applykeys(scene, input, random);
    physics::stepphysics(1);
}

std::string particlecounttext() {
    return "Particles: " + std::to_string(physics::verletcount);
}

void drawframe() {
    physics::drawconstraints();
    physics::drawverlets();
    physics::drawpolysegs();
    platform::setcolor(255, 255, 255);
    platform::drawtext(particlecounttext(), 1.0f, 40.0f);
}

void runframes(Scene& scene, Input& input, const Random& random) {
    while (!input.held(keyescape)) {
        platform::cls();
        updateframe(scene, input, random);
        drawframe();
        platform::flip(-1);
    }
}

}  // namespace sandbox
