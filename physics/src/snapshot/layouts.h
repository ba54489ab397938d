// Every record kind's row (rows.h): its fields in file order, the ones that
// change from record to record first, so that their mask bits share the
// mask's first byte. Links are filled in by the table's own code, at the
// positions named beside each layout.
#pragma once

#include "physics/ccollide.h"
#include "physics/collisionarea.h"
#include "physics/constraint.h"
#include "physics/exclusion.h"
#include "physics/physicsimage.h"
#include "physics/polyseg.h"
#include "physics/verlet.h"
#include "snapshot/rows.h"

namespace physics::detail {

// Links: the image key (numbered from 1, 0 for none) and the particle type
// (0 for Verlet, else numbered from 1 in the type table).
inline constexpr Layout<Verlet, 27> particlelayout{{
    real(&Verlet::X),
    real(&Verlet::Y),
    real(&Verlet::OX),
    real(&Verlet::OY),
    real(&Verlet::VX),
    real(&Verlet::VY),
    real(&Verlet::fricap),
    integer(&Verlet::index),
    integer(&Verlet::ID),
    integer(&Verlet::Collided),
    integer(&Verlet::done),
    real(&Verlet::Siz),
    real(&Verlet::mass),
    real(&Verlet::friccr),
    integer(&Verlet::active),
    integer(&Verlet::hidden),
    integer(&Verlet::ghost),
    real(&Verlet::angle),
    real(&Verlet::alph),
    real(&Verlet::sclx),
    real(&Verlet::scly),
    integer(&Verlet::r),
    integer(&Verlet::g),
    integer(&Verlet::b),
    integer(&Verlet::blendmode),
    link<Verlet>(),
    link<Verlet>(),
}};
inline constexpr size_t particleimage = 25;
inline constexpr size_t particletype = 26;

// Links: the two ends, particle references.
inline constexpr Layout<Constraint, 10> constraintlayout{{
    integer(&Constraint::index),
    link<Constraint>(),
    link<Constraint>(),
    real(&Constraint::Length),
    real(&Constraint::Elasticity),
    real(&Constraint::breakpoint),
    integer(&Constraint::hidden),
    integer(&Constraint::setremove),
    integer(&Constraint::solid),
    integer(&Constraint::caindex),
}};
inline constexpr size_t constraintfirst = 1;
inline constexpr size_t constraintsecond = 2;

// Links: the end particles.
inline constexpr Layout<Polyseg, 10> segmentlayout{{
    integer(&Polyseg::index),
    real(&Polyseg::X1),
    real(&Polyseg::Y1),
    real(&Polyseg::X2),
    real(&Polyseg::Y2),
    link<Polyseg>(),
    link<Polyseg>(),
    real(&Polyseg::Friction),
    integer(&Polyseg::flipped),
    integer(&Polyseg::ID),
}};
inline constexpr size_t segmentfirst = 5;
inline constexpr size_t segmentsecond = 6;

inline constexpr Layout<CollisionArea, 8> arealayout{{
    integer(&CollisionArea::index),
    real(&CollisionArea::x),
    real(&CollisionArea::y),
    real(&CollisionArea::radius),
    real(&CollisionArea::xlen),
    real(&CollisionArea::ylen),
    integer(&CollisionArea::typ),
    integer(&CollisionArea::ID),
}};

// Links: the constraint and the particle.
inline constexpr Layout<ccollide, 8> contactlayout{{
    link<ccollide>(),
    link<ccollide>(),
    real(&ccollide::cv1x),
    real(&ccollide::cv1y),
    real(&ccollide::cv2x),
    real(&ccollide::cv2y),
    real(&ccollide::vx),
    real(&ccollide::vy),
}};
inline constexpr size_t contactconstraint = 0;
inline constexpr size_t contactparticle = 1;

// Links: the constraint and the image key.
inline constexpr Layout<PhysicsImage, 10> picturelayout{{
    link<PhysicsImage>(),
    link<PhysicsImage>(),
    real(&PhysicsImage::rotationoffset),
    real(&PhysicsImage::alph),
    integer(&PhysicsImage::r),
    integer(&PhysicsImage::g),
    integer(&PhysicsImage::b),
    real(&PhysicsImage::sclx),
    real(&PhysicsImage::scly),
    integer(&PhysicsImage::blendmode),
}};
inline constexpr size_t pictureconstraint = 0;
inline constexpr size_t pictureimage = 1;

inline constexpr Layout<IDexc, 2> exclusionlayout{{integer(&IDexc::id1), integer(&IDexc::id2)}};

}  // namespace physics::detail
