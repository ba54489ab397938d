// The engine operations the fuzzer strings together. Each reads the values
// it needs from the input, keeps `expected` up to date, and stays within what
// the engine asks of its callers: finite values, masses of 0 or more, the
// records it names made by the engine. Where the engine promises to refuse a
// call (a Create without a world, a null record), they make it too and expect
// the refusal.
#pragma once

#include "byte_source.h"
#include "expected.h"

namespace fuzz {

using Operation = void (*)(Expected&, ByteSource&);

// creating.cpp
void createverlet(Expected& expected, ByteSource& in);
void createconstraint(Expected& expected, ByteSource& in);
void createpolyseg(Expected& expected, ByteSource& in);
void createexclusion(Expected& expected, ByteSource& in);
void createarea(Expected& expected, ByteSource& in);
void createcontact(Expected& expected, ByteSource& in);
void createimage(Expected& expected, ByteSource& in);

// removing.cpp: any record ever made, removed or not, from this world or an
// earlier one.
void removeverlet(Expected& expected, ByteSource& in);
void removeconstraint(Expected& expected, ByteSource& in);
void removepolyseg(Expected& expected, ByteSource& in);
void removeexclusion(Expected& expected, ByteSource& in);
void removearea(Expected& expected, ByteSource& in);
void removeimage(Expected& expected, ByteSource& in);

// changing.cpp
void changesetting(Expected& expected, ByteSource& in);
void changeverlet(Expected& expected, ByteSource& in);
void changeother(Expected& expected, ByteSource& in);
void dropreference(Expected& expected, ByteSource& in);

// running.cpp
void step(Expected& expected, ByteSource& in);
void applycontacts(Expected& expected, ByteSource& in);
void draw(Expected& expected, ByteSource& in);
void restart(Expected& expected, ByteSource& in);
void geometry(Expected& expected, ByteSource& in);

// querying.cpp: a question asked of a grid query and of the plain scan alike.
void askquestion(Expected& expected, ByteSource& in);

// sleeping.cpp
void changesleep(Expected& expected, ByteSource& in);
// After a step: every sleeping particle is still and may sleep, and they
// are as many as the engine counts.
void checksleepers();

}  // namespace fuzz
