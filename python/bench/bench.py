"""The Python package's speed, against the aims docs/python.md sets:

- step(1) on a world of 10 particles: calls a second from Python, and the
  time over the same call from C++ (step-cost);
- the positions of 20,000 particles read into an array, and written back;
- two worlds stepped in two processes against one after the other.

    python3 python/bench/bench.py [STEP_COST]

STEP_COST is the step-cost program (cmake --build build --target step-cost);
without it the C++ side is left out. Run it on a quiet machine: every figure
is the median of several rounds.
"""

import multiprocessing
import os
import platform
import statistics
import subprocess
import sys
import time
from concurrent.futures import ProcessPoolExecutor

import numpy as np

import verletworld as vw

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "examples"))
from rain import build_rain  # noqa: E402


def median_of(rounds, work):
    """The median over rounds of work(), which returns one round's figure."""
    return statistics.median(work() for _ in range(rounds))


def small_world():
    """step-cost's world: 10 particles in a row, inside 800 by 600."""
    world = vw.World()
    world.set_bounds(0, 0, 800, 600)
    world.set_active_area(0, 0, 800, 600)
    for i in range(10):
        vw.Particle(100 + 20 * i, 100, 5, 1, i + 1, 1, 0, 0, 0.1)
    world.step(1000)
    return world


def step_rate():
    with small_world() as world:
        calls = 100000

        def one_round():
            step = world.step
            start = time.perf_counter()
            for _ in range(calls):
                step(1)
            return (time.perf_counter() - start) / calls

        return median_of(15, one_round)


def positions_times(count=20000):
    with build_rain(count) as world:
        world.step(10)
        n = len(world.particles)

        def read():
            start = time.perf_counter()
            world.positions
            return time.perf_counter() - start

        values = world.positions

        def write():
            start = time.perf_counter()
            world.positions = values
            return time.perf_counter() - start

        return n, median_of(201, read), median_of(201, write)


def stepped_rain(steps):
    """In a worker: the 5,000 rain stepped, and the time the steps took."""
    with build_rain(5000) as world:
        start = time.perf_counter()
        world.step(steps)
        return time.perf_counter() - start


def warm(_):
    return os.getpid()


def two_worlds(steps=300):
    """Wall time of two worlds one after the other in one process, and of the
    same two at once in two processes already started; and the time the
    steps alone took, a world at a time and in each worker."""
    alone = []

    def one_after_the_other():
        start = time.perf_counter()
        alone.extend([stepped_rain(steps), stepped_rain(steps)])
        return time.perf_counter() - start

    sequential = median_of(3, one_after_the_other)
    spawn = multiprocessing.get_context("spawn")
    together = []
    with ProcessPoolExecutor(max_workers=2, mp_context=spawn) as pool:
        list(pool.map(warm, range(4)))

        def side_by_side():
            start = time.perf_counter()
            together.extend(pool.map(stepped_rain, [steps, steps]))
            return time.perf_counter() - start

        parallel = median_of(3, side_by_side)
    return sequential, parallel, statistics.median(alone), statistics.median(together)


def main():
    print(f"machine: {platform.processor() or platform.machine()}, {os.cpu_count()} hardware "
          f"threads, load average {os.getloadavg()[0]:.1f}, Python "
          f"{platform.python_version()}, NumPy {np.__version__}")
    per_call = step_rate()
    print(f"step(1), 10 particles, from Python: {1 / per_call:,.0f} calls a second "
          f"({per_call * 1e9:.0f} ns a call)")
    if len(sys.argv) > 1:
        native = float(subprocess.run([sys.argv[1]], check=True, capture_output=True,
                                      text=True).stdout)
        print(f"the same step from C++: {native:.0f} ns; Python adds "
              f"{(per_call * 1e9 - native) / 1000:.2f} us")
    n, read, write = positions_times()
    print(f"positions of {n:,} particles: read {read * 1e6:.0f} us, "
          f"written {write * 1e6:.0f} us")
    sequential, parallel, alone, together = two_worlds()
    print(f"two worlds of 5,000 particles, 300 steps each: one after the other "
          f"{sequential:.2f} s, in two processes {parallel:.2f} s, "
          f"{sequential / parallel:.2f}x as fast; a world's steps took {alone:.2f} s alone, "
          f"{together:.2f} s beside the other")


if __name__ == "__main__":
    main()
