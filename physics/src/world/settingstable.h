// Every setting of settings.h in one list, which makes the definitions' start
// values, the reset of shutdownphysics and the snapshot's table of values. A
// new setting is one line here; its documentation is its declaration's in
// settings.h. `threads` is the one setting kept apart (settings.cpp): it
// changes no result, so a snapshot does not hold it.
//
// SETTING(variable, start value, what a snapshot may hold, the most a step
// runs): the third column names a snapshot ValueRule (worldvalues.h), the
// fourth a count's bound and is 0 for every other rule. In the snapshot's
// order.
#pragma once

#define PHYSICS_SETTINGS(SETTING)                        \
    SETTING(boundsleft, 0, anyinteger, 0)                \
    SETTING(boundstop, 0, anyinteger, 0)                 \
    SETTING(boundsright, 0, anyinteger, 0)               \
    SETTING(boundsbottom, 0, anyinteger, 0)              \
    SETTING(activeleft, 0, anyinteger, 0)                \
    SETTING(activetop, 0, anyinteger, 0)                 \
    SETTING(activeright, 0, anyinteger, 0)               \
    SETTING(activebottom, 0, anyinteger, 0)              \
    SETTING(viewx, 0.0f, number, 0)                      \
    SETTING(viewy, 0.0f, number, 0)                      \
    SETTING(zoomx, 1.0f, number, 0)                      \
    SETTING(zoomy, 1.0f, number, 0)                      \
    SETTING(zoomcentrex, 0.0f, number, 0)                \
    SETTING(zoomcentrey, 0.0f, number, 0)                \
    SETTING(damping, 0.998f, number, 0)                  \
    SETTING(gravityx, 0.0f, number, 0)                   \
    SETTING(gravityy, 0.07f, number, 0)                  \
    SETTING(collisionresponse, 1.0f, number, 0)          \
    SETTING(iterations, 20, count, maxiterations)        \
    SETTING(broadphase, Broadphase::grid, broadphase, 0) \
    SETTING(contactpasses, 1, count, maxcontactpasses)   \
    SETTING(separatecoincident, 0, anyinteger, 0)        \
    SETTING(substeps, 1, count, maxsubsteps)             \
    SETTING(sweepsegments, 0, anyinteger, 0)             \
    SETTING(solver, Solver::sequential, solver, 0)       \
    SETTING(sleepislands, 0, anyinteger, 0)              \
    SETTING(sleepspeed, 0.01f, number, 0)                \
    SETTING(sleepsteps, 30, anyinteger, 0)
