"""Many worlds stepping side by side, one per process: the engine keeps one
world per process, so parallel worlds are processes, and a world travels
between them as its snapshot's bytes (a World pickles as them).

    python3 parallel_worlds.py [WORLDS] [STEPS]

Each worker opens the sandbox with its own gravity, steps it and returns its
snapshot; the parent then opens each snapshot in turn and reads it. Workers
start with "spawn", each a fresh interpreter without the parent's world.
"""

import multiprocessing
import sys
from concurrent.futures import ProcessPoolExecutor

import verletworld as vw
from sandbox import Sandbox


def run_world(gravity, steps):
    """In a worker: the sandbox under `gravity`, stepped, as bytes."""
    with vw.World() as world:
        Sandbox(world).build()
        world.settings.gravity_y = gravity
        world.step(steps)
        return world.save()


def go_on_saved(world, steps):
    """In a worker: a pickled world, stepped further, sent back as bytes."""
    world.step(steps)
    return world.save()


def main(worlds=4, steps=300):
    gravities = [0.05 + 0.05 * i for i in range(worlds)]
    spawn = multiprocessing.get_context("spawn")
    with ProcessPoolExecutor(max_workers=min(worlds, 4), mp_context=spawn) as pool:
        snapshots = list(pool.map(run_world, gravities, [steps] * worlds))
        for gravity, snapshot in zip(gravities, snapshots):
            with vw.World.load(snapshot) as world:
                heights = world.positions[:, 1]
                print(f"gravity {gravity:.2f}: {len(heights)} particles, "
                      f"mean height {heights.mean():.1f} after {steps} steps")
        # A whole World goes to a worker as an argument, pickled as its bytes;
        # coming back it would be a second world in this process, so its
        # bytes come back instead, opened once this one is closed.
        with vw.World.load(snapshots[0]) as world:
            further = pool.submit(go_on_saved, world, steps).result()
        with vw.World.load(further) as world:
            print(f"the first world, {2 * steps} steps on: mean height "
                  f"{world.positions[:, 1].mean():.1f}")


if __name__ == "__main__":
    main(*map(int, sys.argv[1:3]))
