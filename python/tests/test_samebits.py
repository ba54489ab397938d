"""A world built and stepped from Python equals, to the bit, the same world
built and stepped from C++: the sandbox against sandbox-run, the rain against
rain-run, each compared by the state hash the runner prints."""

import os
import subprocess

import pytest

import verletworld as vw

from rain import build_rain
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


@pytest.mark.parametrize("count,steps,sleep", [(1200, 300, False), (500, 400, True)])
def test_the_rain_steps_as_rain_run(count, steps, sleep):
    expected = runner("RAIN_RUN", count, steps, *(["sleep"] if sleep else []))
    world = build_rain(count)
    try:
        world.settings.sleep_islands = sleep
        world.step(steps)
        assert state_hash(world) == expected
    finally:
        world.close()


def test_a_run_sandbox_run_saved_goes_on_in_python(tmp_path):
    saved = tmp_path / "run.snapshot"
    runner("SANDBOX_RUN", "--frames", 60, "--keys", "10:d,20:c,30:space", "--save", saved)
    expected = runner("SANDBOX_RUN", "--frames", 150, "--keys", "10:d,20:c,30:space", "--hash")
    with vw.World.load(saved.read_bytes()) as world:
        world.step(90)  # frames without keys are steps
        assert state_hash(world) == expected
