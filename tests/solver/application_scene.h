// A world that uses what an application keeps beside the solver: a particle
// type of its own whose update moves other particles, rope bridges whose
// links carry images and break, contact records that push heavy balls off
// the links, and collision areas that report the particles inside them.
//
// What the application does between steps reads the world alone (its balls
// by their size, its links by their ends' ID), so the scene goes on from a
// restored snapshot as from its own run.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <physics/physics.h>

namespace platform {
class Image;
}

namespace solvertests {

// Herds its neighbours in the registry: its update pulls the particles
// registered just before and just after it a share of the way towards it,
// then integrates as a plain particle does. On the sequential solver the
// one before has been integrated by then and the one after has not.
class Shepherd : public physics::Verlet {
public:
    int32_t update() override;

    int32_t herded = 0;  // updates that moved a neighbour, saved with the world
};

class ApplicationScene {
public:
    ApplicationScene();

    // Builds the world on a fresh, initialised engine.
    void build();
    // Before step `step` (from 1): applies the contact records the last step
    // left, moves an area, and adds and removes records on some steps.
    void between(int step);
    // After a step: records the balls' contacts with the links, to be
    // applied before the next step, and returns what the areas report: for
    // each live area in registry order its ID, how many particles' centres
    // lie inside it and their registry positions.
    std::vector<uint32_t> after();

    // The shepherd type and the links' picture, for snapshots.
    physics::SnapshotHooks hooks() const;

    // Fails the running test unless every part of the scene did something
    // since it was built.
    void expecteverypartacted() const;

private:
    // What the scene has done since it was built, read from the world where
    // the world holds it.
    struct Tally {
        int32_t brokenlinks = 0;      // links broken by their stretch
        int32_t brokenpictured = 0;   // of those, ones an image still rides on
        int32_t contactrecords = 0;   // records made
        int32_t herded = 0;           // the live shepherds' updates that moved a neighbour
        std::vector<int32_t> inside;  // per area, in the order they are made: the reports' sum
    };
    Tally tally() const;

    std::shared_ptr<platform::Image> plank_;
    int32_t linksmade_ = 0;
    int32_t linksremoved_ = 0;
    int32_t contactrecords_ = 0;
    std::vector<int32_t> inside_;
};

}  // namespace solvertests
