"""Bad input raises, never crashes: a Python exception with the engine's
message. Then the binding fuzzed by Hypothesis: sequences of calls, good and
bad, a bounded number of them, after each of which the world still holds."""

import math

import numpy as np
import pytest
from hypothesis import HealthCheck, given, settings, strategies as st

import verletworld as vw

NOT_FINITE = [math.nan, math.inf, -math.inf, 1e39]


@pytest.mark.parametrize("value", NOT_FINITE)
@pytest.mark.parametrize("call", [
    lambda v: vw.Particle(v, 0, 1, 1, 1),
    lambda v: vw.Particle(0, 0, 1, 1, 1, friction=v),
    lambda v: vw.Segment(0, 0, v, 0),
    lambda v: vw.CollisionArea(1, 0, 0, 1, v),
    lambda v: setattr(vw.Particle(0, 0, 1, 1, 1), "x", v),
    lambda v: vw.Particle(0, 0, 1, 1, 1).set_velocity(v, 0),
    lambda v: vw.push_away(0, 0, v, 0, 1),
    lambda v: vw.point_in_polygon(0, 0, [0, 0, v, 0, 1, 1]),
], ids=["particle", "friction", "segment", "area", "field", "method", "geometry", "polygon"])
def test_numbers_that_are_not_finite_raise_value_error(world, call, value):
    with pytest.raises(ValueError, match="finite"):
        call(value)


@pytest.mark.parametrize("value", NOT_FINITE)
def test_settings_refuse_numbers_that_are_not_finite(world, value):
    with pytest.raises(ValueError, match="gravity_y"):
        world.settings.gravity_y = value
    assert world.settings.gravity_y == np.float32(0.07)


NULL_RECORDS = [
    (lambda p: vw.Constraint(None, p), "null"),
    (lambda p: vw.Contact(None, p, 0, 0, 0, 0, 0, 0), "null"),
    (lambda p: vw.Contact(vw.Constraint(p, p), None, 0, 0, 0, 0, 0, 0), "null"),
    (lambda p: vw.ConstraintImage(None, None), "null"),
]


@pytest.mark.parametrize("call,words", NULL_RECORDS)
def test_null_records_raise_value_error_with_the_engines_message(world, call, words):
    p = vw.Particle(0, 0, 1, 1, 1)
    with pytest.raises(ValueError, match=words):
        call(p)
    assert len(world.contacts) == 0 and len(world.constraint_images) == 0


WRONG_TYPES = [
    lambda w: vw.Particle("a", 0, 1, 1, 1),
    lambda w: vw.Particle(0, 0, 1, 1, 1.5),  # an ID is a whole number
    lambda w: vw.Particle(0, 0, 1, 1, 2**40),  # beyond 32 bits
    lambda w: vw.Constraint(1, 2),
    lambda w: w.step("many"),
    lambda w: setattr(w.settings, "solver", 1),
    lambda w: setattr(w.settings, "iterations", 2.5),
    lambda w: vw.Image(np.zeros((2, 2, 4), np.float32)),
    lambda w: vw.Particle(0, 0, 1, 1, 1).attach_image(np.zeros((2, 2, 4), np.uint8)),
]


@pytest.mark.parametrize("call", WRONG_TYPES)
def test_wrong_types_raise_type_error(world, call):
    with pytest.raises(TypeError):
        call(world)


def test_links_without_ends_refuse_what_needs_them(world):
    s = vw.Segment(0, 0, 1, 1)
    c = vw.Constraint(s.v1, s.v2)
    c.v1 = None
    with pytest.raises(ValueError, match="None end"):
        vw.constraint_angle(c)
    with pytest.raises(TypeError, match="None"):
        s.v2 = None


# The fuzzer's calls: each takes the world, the records made so far and
# numbers drawn for it, any of which may be bad.
number = st.one_of(st.floats(-1e3, 1e3), st.sampled_from([math.nan, math.inf, 1e39, -0.0]))
whole = st.one_of(st.integers(-3, 40), st.sampled_from([2**31, -(2**31) - 1]))


def pick(records, i):
    return records[i % len(records)] if records else None


def make_particle(w, records, a, b, i):
    records.append(vw.Particle(a, b, abs(a) % 20, 1 + abs(b) % 5, i))


def make_constraint(w, records, a, b, i):
    first, second = pick(records, i), pick(records, i + 1)
    if isinstance(first, vw.Particle) or first is None:
        records.append(vw.Constraint(first, second, 1 + abs(a) % 3, i, i % 2, b))


def make_segment(w, records, a, b, i):
    records.append(vw.Segment(a, b, b, a, 0.1, i))


def change_field(w, records, a, b, i):
    record = pick(records, i)
    if isinstance(record, vw.Particle):
        setattr(record, ["x", "y", "previous_x", "radius", "mass"][i % 5], a)
    elif isinstance(record, vw.Constraint):
        record.length = a
        record.v2 = pick(records, i + 1) if i % 3 else None


def remove(w, records, a, b, i):
    record = pick(records, i)
    if record is not None:
        record.remove()


def setting(w, records, a, b, i):
    s = w.settings
    name, value = [("gravity_y", a / 100), ("damping", b), ("iterations", i),
                   ("substeps", i), ("contact_passes", i), ("sweep_segments", i % 2 == 0),
                   ("separate_coincident", i % 3 == 0), ("sleep_islands", i % 2 == 1),
                   ("solver", vw.Solver.parallel if i % 2 else vw.Solver.sequential),
                   ("broadphase", vw.Broadphase.direct if i % 2 else vw.Broadphase.grid),
                   ("threads", i), ("sleep_steps", i)][i % 12]
    setattr(s, name, value)


def step(w, records, a, b, i):
    w.step(i % 3)


def arrays(w, records, a, b, i):
    n = len(w.particles)
    names = ["positions", "velocities", "radii", "ids"]
    name = names[i % 4]
    shape = (n, 2) if name in ("positions", "velocities") else (n,)
    if name == "ids":
        values = np.full(shape, int(a) if math.isfinite(a) else i, np.int64)
    else:
        values = np.full(shape, a)
    with np.errstate(over="ignore"):
        setattr(w, name, values if i % 5 else values[:-1])


def snapshot(w, records, a, b, i):
    saved = w.save()
    damaged = saved[: int(abs(a)) % (len(saved) + 1)] if i % 2 else saved
    w.restore(damaged)
    records.clear()


def query(w, records, a, b, i):
    q = w.query()
    q.raycast(a, b, b, a)
    q.particles_in_circle(a, b, abs(b))
    q.nearest_particle(a, b)


CALLS = [make_particle, make_constraint, make_segment, change_field, remove, setting, step,
         arrays, snapshot, query]
EXPECTED = (ValueError, TypeError, RuntimeError, IndexError, OverflowError)


@settings(max_examples=150, deadline=None, derandomize=True, database=None,
          suppress_health_check=list(HealthCheck))
@given(st.lists(st.tuples(st.sampled_from(CALLS), number, number, whole), max_size=30))
def test_random_calls_raise_or_leave_a_whole_world(calls):
    with vw.World() as w:
        w.set_bounds(-100, -100, 1200, 1200)
        w.set_active_area(-100, -100, 1200, 1200)
        records = []
        for call, a, b, i in calls:
            try:
                call(w, records, a, b, i)
            except EXPECTED:
                pass
            w.settings.iterations = min(max(w.settings.iterations, -1), 50)
        for position, particle in enumerate(w.particles):
            assert particle.index == position
        for position, link in enumerate(w.constraints):
            assert link.index == position
        try:
            saved = w.save()
        except vw.SnapshotError:
            return  # a world the engine will not save (a count past its bound)
        w.restore(saved)
        assert w.save() == saved
