#include "sandbox/scene.h"

namespace sandbox {

using physics::Constraint;
using physics::Polyseg;
using physics::Verlet;

void configureworld(int32_t width, int32_t height) {
    physics::resetworld();
    physics::setbounds(-20, 0, width, height);
    physics::setactivearea(-20, 0, width, height);
    physics::scrollview(20.0f, 0.0f);  // world x = -20 at the window's left edge
    physics::gravityy = 0.1f;
    physics::iterations = 20;
    physics::collisionresponse = 0.5f;
}

std::shared_ptr<Constraint> link(const std::shared_ptr<Verlet>& first,
                                 const std::shared_ptr<Verlet>& second) {
    return Constraint::Create(first, second, 1.0f, 0, 0, -1.0f);
}

int32_t makeverletgrid(Scene& scene, int32_t x, int32_t y, int32_t columns, int32_t rows) {
    for (int32_t i = 0; i < columns; ++i) {
        for (int32_t j = 0; j < rows; ++j) {
            Verlet::Create(static_cast<float>(x + 10 * i), static_cast<float>(y + 10 * j), 3.0f,
                           0.1f, scene.nextid, 1, 0.0f, 0.0f, 0.075f);
            scene.nextid += 1;
        }
    }
    return 0;
}

Scene buildscene() {
    Scene scene;

    // The mount: an apex on two fixed feet.
    auto apex = Verlet::Create(100, 650, 10, 20, 1, 1, 0, 0, 0.5f);
    auto leftfoot = Verlet::Create(50, 700, 10, 20, 1, 0, 0, 0, 0.5f);
    auto rightfoot = Verlet::Create(150, 700, 10, 20, 1, 0, 0, 0, 0.5f);
    link(apex, leftfoot);
    link(apex, rightfoot);
    link(leftfoot, rightfoot);

    // The lever: a light arm tip and a heavy counterweight, turning about the apex.
    scene.armtip = Verlet::Create(0, 650, 5, 1, 1, 1, 0, 0, 0);
    scene.weighttop = Verlet::Create(130, 650, 8, 15, 1, 1, 0, 0, 0);
    scene.weightright = Verlet::Create(140, 660, 8, 15, 1, 1, 0, 0, 0);
    scene.weightleft = Verlet::Create(120, 660, 8, 15, 1, 1, 0, 0, 0);
    link(scene.weighttop, scene.weightright);
    link(scene.weighttop, scene.weightleft);
    link(scene.weightright, scene.weightleft);
    auto tiptoapex = link(scene.armtip, apex);
    auto weighttoapex = link(scene.weighttop, apex);
    tiptoapex->hide();
    weighttoapex->hide();
    link(scene.armtip, scene.weighttop);  // the visible bar

    // The projectile, hung from the arm tip.
    auto loadtop = Verlet::Create(0, 670, 5, 0.1f, scene.nextid, 1, 0, 0, 0.2f);
    auto loadright = Verlet::Create(5, 675, 5, 0.1f, scene.nextid, 1, 0, 0, 0.2f);
    auto loadleft = Verlet::Create(-5, 675, 5, 0.1f, scene.nextid, 1, 0, 0, 0.2f);
    link(loadright, loadleft);
    link(loadright, loadtop);
    link(loadleft, loadtop);
    scene.nextid += 1;
    scene.releaselink = link(loadtop, scene.armtip);

    // The floor and the step down at its right end.
    Polyseg::Create(-20, 710, 170, 710, 0, 0);
    Polyseg::Create(170, 710, 170, 769, 0, 0);

    // The column.
    makeverletgrid(scene, 700, 50, 10, 120);

    scene.sling = Sling::armed;
    return scene;
}

}  // namespace sandbox
