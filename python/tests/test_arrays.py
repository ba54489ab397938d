"""Every particle's fields and every link's ends as NumPy arrays, both ways."""

import numpy as np
import pytest

import verletworld as vw


@pytest.fixture
def three(world):
    ps = [vw.Particle(10 * i, 5 * i, i + 1, 2 * i + 1, 7 + i, offset_x=-i) for i in range(3)]
    return world, ps


def test_arrays_read_every_particle_in_order(three):
    world, ps = three
    assert np.array_equal(world.positions, [[0, 0], [10, 5], [20, 10]])
    assert np.array_equal(world.previous_positions, [[0, 0], [9, 5], [18, 10]])
    assert np.array_equal(world.velocities, [[0, 0], [1, 0], [2, 0]])
    assert np.array_equal(world.radii, [1, 2, 3])
    assert np.array_equal(world.masses, [1, 3, 5])
    assert np.array_equal(world.ids, [7, 8, 9])
    for name in ("positions", "previous_positions", "velocities", "radii", "masses"):
        assert getattr(world, name).dtype == np.float32
    assert world.ids.dtype == np.int32


@pytest.mark.parametrize("name,fields", [
    ("positions", ("x", "y")), ("previous_positions", ("previous_x", "previous_y")),
    ("radii", ("radius",)), ("masses", ("mass",)), ("ids", ("id",)),
])
def test_arrays_write_every_particle(three, name, fields):
    world, ps = three
    shape = getattr(world, name).shape
    values = np.arange(1, 1 + np.prod(shape)).reshape(shape)
    setattr(world, name, values.astype(np.int32 if name == "ids" else np.float64))
    assert np.array_equal(getattr(world, name), values)
    flat = values.reshape(len(ps), -1)
    for p, row in zip(ps, flat):
        assert [getattr(p, f) for f in fields] == list(row)


def test_velocities_are_written_as_set_velocity(three):
    world, ps = three
    world.velocities = np.array([[1, 2], [3, 4], [5, 6]], np.float32)
    assert (ps[1].previous_x, ps[1].previous_y) == (10 - 3, 5 - 4)
    assert np.array_equal(world.velocities, [[1, 2], [3, 4], [5, 6]])


def test_constraint_ends_are_registry_positions(three):
    world, (a, b, c) = three
    first = vw.Constraint(a, b)
    second = vw.Constraint(b, c)
    assert np.array_equal(world.constraint_ends, [[0, 1], [1, 2]])
    second.v2 = None
    assert np.array_equal(world.constraint_ends, [[0, 1], [1, -1]])
    world.constraint_ends = np.array([[2, 0], [-1, 1]])
    assert (first.v1, first.v2, second.v1, second.v2) == (c, a, None, b)


def test_segment_ends_move_their_end_particles(world):
    s = vw.Segment(0, 0, 10, 0)
    vw.Segment(5, 5, 5, 50)
    assert world.segment_ends.shape == (2, 2, 2)
    assert np.array_equal(world.segment_ends[1], [[5, 5], [5, 50]])
    ends = world.segment_ends
    ends[0] = [[1, 2], [3, 40]]
    world.segment_ends = ends
    assert (s.x1, s.y1, s.x2, s.y2, s.v2.x, s.v2.y, s.flipped) == (1, 2, 3, 40, 3, 40, 1)


BAD_WRITES = [
    ("positions", [[0, 0], [1, 1], [2, 2]], TypeError),  # a list, not an array
    ("positions", np.zeros((3, 3)), ValueError),
    ("positions", np.zeros((2, 2)), ValueError),
    ("positions", np.zeros(6), ValueError),
    ("positions", np.zeros((3, 2), np.int64), TypeError),
    ("positions", np.zeros((3, 2), object), TypeError),
    ("positions", np.full((3, 2), np.nan), ValueError),
    ("positions", np.full((3, 2), 1e300), ValueError),
    ("velocities", np.full((3, 2), np.inf), ValueError),
    ("radii", np.zeros((3, 1)), ValueError),
    ("masses", np.array(["a", "b", "c"]), TypeError),
    ("ids", np.zeros(3), TypeError),
    ("ids", np.array([1, 2, 2**40]), ValueError),
    ("ids", np.array([1, 2, 2**64 - 1], np.uint64), ValueError),  # not -1 once signed
    ("constraint_ends", np.array([[0, 5]]), ValueError),  # five particles
    ("constraint_ends", np.array([[0, -2]]), ValueError),
    ("segment_ends", np.zeros((0, 2, 2)), ValueError),
]


@pytest.mark.parametrize("name,values,error", BAD_WRITES)
def test_bad_arrays_raise_and_change_nothing(three, name, values, error):
    world, (a, b, _) = three
    vw.Constraint(a, b)
    vw.Segment(0, 0, 1, 1)
    before = world.save()
    with pytest.raises(error):
        setattr(world, name, values)
    assert world.save() == before


def test_arrays_of_an_empty_world(world):
    assert world.positions.shape == (0, 2)
    assert world.ids.shape == (0,)
    assert world.constraint_ends.shape == (0, 2)
    world.positions = np.zeros((0, 2), np.float32)
