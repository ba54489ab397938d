"""The rain: COUNT particles dropped into an open box, where they pile up,
and the pile's figures, read from the arrays as the benchmarks' pile-quality
table reads them (docs/contact-quality.md).

    python3 rain.py [COUNT] [STEPS] [--firm]

--firm turns on what holds a deep pile: 5 sub-steps, swept segments and
coincident particles separated.
"""

import sys

import numpy as np

import verletworld as vw

SPACING, RADIUS, MASS, FRICTION = 8.0, 3.0, 0.1, 0.075


def build_rain(count):
    """scenes/src/rain.cpp's rain in a new world: the same bits when stepped."""
    world = vw.World()
    columns = 1
    while columns * columns < count:
        columns += 1
    rows = (count + columns - 1) // columns
    gap = 2 * SPACING
    right = columns * SPACING + 2 * gap
    floor = gap + rows * SPACING + gap
    world.settings.gravity_y = 0.1
    world.settings.iterations = 20
    world.settings.collision_response = 0.5
    margin = 50
    box = (-margin, -margin, int(right + 2 * margin), int(floor + 2 * margin))
    world.set_bounds(*box)
    world.set_active_area(*box)
    vw.Segment(0, 0, 0, floor)
    vw.Segment(0, floor, right, floor)
    vw.Segment(right, floor, right, 0)
    for i in range(count):
        vw.Particle(gap + (i % columns) * SPACING, gap + (i // columns) * SPACING, RADIUS, MASS,
                    i + 1, 1, 0, 0, FRICTION)
    return world


def pile_figures(world):
    """Overlaps of touching pairs, deep and coincident pairs, the particles out
    of the box and the mean speed, over the particles with a radius."""
    radii = world.radii
    rain = radii > 0
    xy = world.positions[rain].astype(np.float64)
    r = radii[rain].astype(np.float64)
    left, floor, right = world.segment_ends[0, 0, 0], world.segment_ends[1, 0, 1], \
        world.segment_ends[2, 0, 0]
    overlaps, coincident = [], 0
    for start in range(0, len(xy), 512):  # pairs i < j, a block of rows at a time
        rows = slice(start, start + 512)
        d = np.hypot(*(xy[rows, None, :] - xy[None, :, :]).transpose(2, 0, 1))
        upper = np.arange(len(xy))[None, :] > np.arange(len(xy))[rows, None]
        overlap = (r[rows, None] + r[None, :]) - d
        overlaps.append(overlap[upper & (overlap > 0)])
        coincident += int(np.count_nonzero(upper & (d < 0.1)))
    overlap = np.concatenate(overlaps) if overlaps else np.zeros(0)
    out = (xy[:, 0] < left) | (xy[:, 0] > right) | (xy[:, 1] > floor)
    speed = np.hypot(*world.velocities[rain].T)
    return {
        "particles": int(rain.sum()),
        "touching pairs": len(overlap),
        "mean overlap": float(overlap.mean()) if len(overlap) else 0.0,
        "largest overlap": float(overlap.max()) if len(overlap) else 0.0,
        "deep pairs": int(np.count_nonzero(overlap > RADIUS)),
        "coincident pairs": coincident,
        "out of the box": int(out.sum()),
        "mean speed": float(speed.mean()),
    }


if __name__ == "__main__":
    words = [w for w in sys.argv[1:] if not w.startswith("--")]
    count = int(words[0]) if words else 1200
    steps = int(words[1]) if len(words) > 1 else 660
    with build_rain(count) as world:
        if "--firm" in sys.argv:
            world.settings.substeps = 5
            world.settings.sweep_segments = True
            world.settings.separate_coincident = True
        world.step(steps)
        for name, value in pile_figures(world).items():
            print(f"{name:>17}: {value:.4f}" if isinstance(value, float) else
                  f"{name:>17}: {value}")
