// Scenes at the edges of the engine's geometry, run for 10,000 steps with the
// floating-point traps for invalid operations and division by zero on: no
// operation of a step may produce a NaN or divide by zero on the way, and
// every coordinate ends finite.
#include <fenv.h>
#include <gtest/gtest.h>

#include <cmath>

#include <physics/physics.h>

#include "support/fresh_world.h"

using namespace physics;

namespace {

constexpr int32_t steps = 10000;

std::shared_ptr<Verlet> particle(float x, float y, float mass, int32_t id, float radius = 5.0f) {
    return Verlet::Create(x, y, radius, mass, id, 1, 0.0f, 0.0f, 0.1f);
}

std::shared_ptr<Constraint> link(const std::shared_ptr<Verlet>& a, const std::shared_ptr<Verlet>& b,
                                 float elasticity, float length) {
    return Constraint::Create(a, b, elasticity, 0, 0, length);
}

void zeromasspairs() {
    particle(100, 100, 0, 1);  // overlapping, both massless
    particle(104, 100, 0, 2);
    link(particle(200, 100, 0, 3), particle(230, 100, 0, 4), 1.0f, 10.0f);
    link(particle(300, 100, 0, 5), particle(320, 100, 0, 6), 2.0f, 5.0f);
    particle(400, 100, 0, 7);  // massless against massive
    particle(405, 100, 1, 8);
}

void zerolengthconstraints() {
    link(particle(100, 100, 1, 1), particle(130, 100, 1, 2), 1.0f, 0.0f);
    link(particle(200, 100, 1, 3), particle(200, 140, 1, 4), 3.0f, 0.0f);
    auto pinned = Verlet::Create(300, 100, 5, 1, 5, 0, 0, 0, 0);
    link(pinned, particle(320, 120, 1, 6), 1.0f, 0.0f);
}

void constraintendsatonepoint() {
    link(particle(100, 100, 1, 1), particle(100, 100, 1, 2), 1.0f, 10.0f);
    link(particle(200, 100, 1, 3), particle(200, 100, 1, 4), 2.0f, 10.0f);
    auto end = particle(300, 100, 1, 5);
    link(end, end, 1.0f, -1.0f);  // one particle at both ends, measured length 0
    link(particle(400, 100, 1, 6), particle(400, 100, 1, 7), 1.0f, -1.0f);
}

void coincidentparticles() {
    for (int32_t id = 1; id <= 5; ++id) particle(300, 300, 1, id);
    particle(500, 300, 1, 9);  // same ID: never collide
    particle(500, 300, 1, 9);
    particle(600, 300, 1, 10, 0.0f);  // radius 0
    particle(600, 300, 1, 11, 0.0f);
}

void elasticityzero() {
    link(particle(100, 100, 1, 1), particle(160, 100, 1, 2), 0.0f, 10.0f);
    link(particle(200, 100, 1, 3), particle(200, 100, 1, 4), 0.0f, 10.0f);
}

void particleonasegmentsline() {
    Polyseg::Create(0, 600, 800, 600, 0.1f, 100);
    Polyseg::Create(700, 100, 700, 500, 0.1f, 100);  // vertical: worked on flipped
    Polyseg::Create(100, 300, 400, 400, 0.1f, 100);
    particle(300, 600, 1, 1);  // centre on the line, at rest
    particle(700, 300, 1, 2);
    particle(250, 350, 1, 3);
    particle(0, 600, 1, 4);  // on an end point
}

void zerolengthsegment() {
    Polyseg::Create(300, 500, 300, 500, 0.1f, 100);
    Polyseg::Create(400, 500, 400, 500, 0.0f, 100);
    particle(300, 400, 1, 1);  // falls onto it
    particle(400, 500, 1, 2);  // sits exactly on it
    particle(400, 500, 0, 3);  // and a massless one there too
}

struct Scene {
    const char* name;
    void (*build)();
};

void PrintTo(const Scene& scene, std::ostream* out) {
    *out << scene.name;
}

class DegenerateScene : public FreshWorld, public ::testing::WithParamInterface<Scene> {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        setbounds(0, 0, 800, 700);
        setactivearea(0, 0, 800, 700);
    }
    void TearDown() override {
        fedisableexcept(FE_ALL_EXCEPT);
        FreshWorld::TearDown();
    }
};

bool finite(const Verlet& v) {
    return std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.OX) && std::isfinite(v.OY);
}

}  // namespace

TEST_P(DegenerateScene, RunsTenThousandStepsWithoutAnInvalidOperation) {
    GetParam().build();
    feclearexcept(FE_ALL_EXCEPT);
    ASSERT_NE(feenableexcept(FE_INVALID | FE_DIVBYZERO), -1);
    stepphysics(steps);  // a trap ends the test program with SIGFPE
    fedisableexcept(FE_ALL_EXCEPT);
    for (int32_t i = 0; i < verletcount; ++i) {
        const Verlet& v = *verlets[i];
        EXPECT_TRUE(finite(v)) << "particle " << i << " at " << v.X << ", " << v.Y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, DegenerateScene,
    ::testing::Values(Scene{"ZeroMassPairs", zeromasspairs},
                      Scene{"ZeroLengthConstraints", zerolengthconstraints},
                      Scene{"ConstraintEndsAtOnePoint", constraintendsatonepoint},
                      Scene{"CoincidentParticles", coincidentparticles},
                      Scene{"ElasticityZero", elasticityzero},
                      Scene{"ParticleOnASegmentsLine", particleonasegmentsline},
                      Scene{"ZeroLengthSegment", zerolengthsegment}),
    [](const ::testing::TestParamInfo<Scene>& info) { return std::string(info.param.name); });
