"""The world's life, settings, steps, sleep and geometry through the binding."""

import math
import os

import numpy as np
import pytest

import verletworld as vw


def test_one_world_per_process():
    first = vw.World()
    with pytest.raises(RuntimeError, match="already open"):
        vw.World()
    first.close()
    assert first.closed
    with pytest.raises(RuntimeError, match="closed"):
        first.step()
    with vw.World() as second:  # the engine is free again
        assert not second.closed
    assert second.closed


def test_calls_before_start_up_raise():
    with pytest.raises(RuntimeError, match="no world is open"):
        vw.Particle(0, 0, 1, 1, 1)
    with pytest.raises(RuntimeError, match="no world is open"):
        vw.Segment(0, 0, 1, 1)
    world = vw.World()
    settings = world.settings
    world.close()
    with pytest.raises(RuntimeError):
        settings.gravity_y


def test_closing_empties_the_world_and_puts_settings_back(world):
    defaults = world.settings.as_dict()
    world.settings.gravity_y = 0.5
    world.settings.substeps = 4
    vw.Particle(10, 10, 2, 1, 1)
    world.close()
    with vw.World() as again:
        assert len(again.particles) == 0
        assert again.settings.as_dict() == defaults


SETTINGS = [
    ("bounds_left", -5), ("bounds_top", 7), ("bounds_right", 900), ("bounds_bottom", 700),
    ("active_left", -3), ("active_top", 2), ("active_right", 800), ("active_bottom", 650),
    ("view_x", 12.5), ("view_y", -3.25), ("zoom_x", 2.0), ("zoom_y", 0.5),
    ("zoom_centre_x", 400.0), ("zoom_centre_y", 300.0), ("damping", 0.5),
    ("gravity_x", 0.25), ("gravity_y", -0.125), ("collision_response", 0.75),
    ("iterations", 7), ("broadphase", vw.Broadphase.direct), ("contact_passes", 3),
    ("separate_coincident", True), ("substeps", 2), ("sweep_segments", True),
    ("solver", vw.Solver.parallel), ("threads", 2), ("sleep_islands", True),
    ("sleep_speed", 0.5), ("sleep_steps", 12),
]


@pytest.mark.parametrize("name,value", SETTINGS)
def test_every_setting_reads_back_what_was_assigned(world, name, value):
    before = world.settings.as_dict()
    setattr(world.settings, name, value)
    assert getattr(world.settings, name) == value
    after = world.settings.as_dict()
    assert {k for k in after if after[k] != before[k]} == {name}


def test_every_setting_is_listed():
    assert [name for name, _ in SETTINGS] == list(vw.World().settings.as_dict())


@pytest.mark.parametrize("asked", [0, 1, 2, 1000])
def test_the_solver_thread_count_is_what_threads_comes_to(world, asked):
    hardware = os.cpu_count()
    world.settings.threads = min(asked, vw.MAX_THREADS)
    expected = hardware if asked == 0 else min(asked, hardware, vw.MAX_THREADS)
    assert world.solver_thread_count == expected


def test_setters_of_the_view_and_bounds(world):
    world.set_bounds(10, 20, 300, 400)
    world.set_active_area(1, 2, 3, 4)
    world.set_view(5, 6)
    world.scroll_view(1, -1)
    world.set_zoom(2, 3)
    s = world.settings
    assert (s.bounds_left, s.bounds_top, s.bounds_right, s.bounds_bottom) == (10, 20, 310, 420)
    assert (s.active_left, s.active_top, s.active_right, s.active_bottom) == (1, 2, 4, 6)
    assert (s.view_x, s.view_y, s.zoom_x, s.zoom_y) == (6, 5, 2, 3)


def test_a_step_integrates_as_written(bounded):
    bounded.settings.gravity_y = 0.25
    bounded.settings.damping = 1.0
    p = vw.Particle(100, 100, 2, 1, 1, offset_x=-1.5)  # moving 1.5 a step to the right
    bounded.step()
    assert (p.x, p.y, p.previous_x, p.previous_y) == (101.5, 100.25, 100, 100)
    assert (p.vx, p.vy) == (1.5, 0.25)
    bounded.step(0)
    bounded.step(-3)
    assert (p.x, p.y) == (101.5, 100.25)
    bounded.step(2)
    assert p.y == pytest.approx(100.25 + 0.5 + 0.75)


def test_the_passes_one_by_one_are_a_step(bounded):
    a = vw.Particle(100, 100, 10, 1, 1)
    b = vw.Particle(115, 100, 10, 1, 2)
    vw.Constraint(a, vw.Particle(100, 150, 3, 1, 3), elasticity=1, length=40)
    vw.Segment(0, 110, 800, 110)
    whole = bounded.save()
    bounded.step()
    stepped = bounded.positions
    bounded.restore(whole)
    bounded.update_particles()
    bounded.relax_constraints()
    bounded.collide_segments()
    assert np.array_equal(bounded.positions, stepped)


def test_step_times_are_the_last_calls(bounded):
    for i in range(50):
        vw.Particle(10 + 10 * i, 100, 4, 1, i + 1)
    bounded.step(5)
    times = bounded.step_times
    parts = [times.particles, times.constraints, times.segments, times.sleep]
    assert all(math.isfinite(t) and t >= 0 for t in parts)
    bounded.step(0)
    t = bounded.step_times
    assert [t.particles, t.constraints, t.segments, t.sleep] == [0, 0, 0, 0]


def test_islands_at_rest_sleep_and_wake(bounded):
    bounded.settings.sleep_islands = True
    bounded.settings.sleep_steps = 5
    vw.Segment(0, 500, 800, 500)
    p = vw.Particle(400, 497, 3, 1, 1)
    bounded.step(200)
    assert p.sleeping
    assert bounded.sleeping_particles == 1
    p.wake()
    assert not p.sleeping
    bounded.step(200)
    assert p.sleeping
    bounded.wake_all()
    assert bounded.sleeping_particles == 0


def test_geometry_by_hand():
    assert vw.push_away(0, 0, 3, 0, 5) == (5, 0)
    assert vw.push_away(0, 0, 6, 0, 5) == (6, 0)
    assert vw.push_across(0, 0, 3, 0, 5) == (-5, 0)
    assert vw.line_circle((-10, 0), (10, 0), (0, 0), 5) == [(5, 0), (-5, 0)]
    assert vw.line_circle((-10, 9), (10, 9), (0, 0), 5) == []
    assert vw.segments_intersect(0, 0, 10, 10, 0, 10, 10, 0)
    assert vw.last_intersection() == (0.5, 0.5, 5, 5)
    assert not vw.segments_intersect(0, 0, 1, 1, 5, 0, 6, 1)
    assert vw.ray_crosses_edge(5, -1, 5, 1, 0, 0)
    assert not vw.ray_crosses_edge(-5, -1, -5, 1, 0, 0)
    square = [0, 0, 10, 0, 10, 10, 0, 10]
    assert vw.point_in_polygon(5, 5, square)
    assert vw.point_in_polygon(5, 5, np.reshape(square, (4, 2)))
    assert not vw.point_in_polygon(15, 5, square)
    assert vw.segment_orientation(0, 0, 1, 2) == 1
    assert vw.segment_orientation(0, 0, 2, 1) == 0


def test_world_repr_counts_its_records(world):
    vw.Segment(0, 0, 10, 0)
    assert repr(world) == "World(particles=2, constraints=0, segments=1)"
    world.close()
    assert repr(world) == "World(closed)"
