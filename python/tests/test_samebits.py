"""A world built and stepped from Python equals, to the bit, the same world
built and stepped from C++: the sandbox against sandbox-run, the rain against
rain-run, each compared by the state hash the runner prints."""

import os
import subprocess

import pytest

import verletworld as vw
from sandbox import run
from statehash import state_hash

SANDBOX_RUNS = [
    (1, {}),
    (240, {10: "d", 20: "c", 30: "space", 90: "space"}),
    (600, {10: "d", 20: "c", 30: "space", 90: "space", 150: "c", 200: "d", 400: "space"}),
]


def runner(variable, *args):
    return subprocess.run([os.environ[variable], *map(str, args)], check=True,
                          capture_output=True, text=True).stdout.strip()


@pytest.mark.parametrize("frames,presses", SANDBOX_RUNS)
def test_the_sandbox_steps_as_sandbox_run(frames, presses):
    keys = ",".join(f"{frame}:{key}" for frame, key in presses.items())
    expected = runner("SANDBOX_RUN", "--frames", frames, *(["--keys", keys] if keys else []),
                      "--hash")
    world, _ = run(frames, {frame: (key,) for frame, key in presses.items()})
    try:
        assert state_hash(world) == expected
    finally:
        world.close()


def rain(count):
    """scenes/src/rain.cpp's rain, built through the binding."""
    world = vw.World()
    columns = 1
    while columns * columns < count:
        columns += 1
    rows = (count + columns - 1) // columns
    spacing, gap = 8.0, 16.0
    right = columns * spacing + 2 * gap
    first = gap
    floor = first + rows * spacing + gap
    world.settings.gravity_y = 0.1
    world.settings.iterations = 20
    world.settings.collision_response = 0.5
    margin = 50
    box = (int(-margin), int(-margin), int(right + 2 * margin), int(floor + 2 * margin))
    world.set_bounds(*box)
    world.set_active_area(*box)
    vw.Segment(0, 0, 0, floor)
    vw.Segment(0, floor, right, floor)
    vw.Segment(right, floor, right, 0)
    for i in range(count):
        vw.Particle(first + (i % columns) * spacing, first + (i // columns) * spacing, 3, 0.1,
                    i + 1, 1, 0, 0, 0.075)
    return world


@pytest.mark.parametrize("count,steps,sleep", [(1200, 300, False), (500, 400, True)])
def test_the_rain_steps_as_rain_run(count, steps, sleep):
    expected = runner("RAIN_RUN", count, steps, *(["sleep"] if sleep else []))
    world = rain(count)
    try:
        world.settings.sleep_islands = sleep
        world.step(steps)
        assert state_hash(world) == expected
    finally:
        world.close()
