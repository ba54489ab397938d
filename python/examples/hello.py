"""The smallest program: a world stepped without a window, as the README's
C++ one."""

import verletworld as vw

with vw.World() as world:                      # the process's one world, opened
    world.set_bounds(0, 0, 800, 600)           # particles stay inside
    world.set_active_area(0, 0, 800, 600)      # and move only inside
    a = vw.Particle(100, 100, radius=5, mass=1, id=1)
    b = vw.Particle(130, 100, radius=5, mass=1, id=1)
    vw.Constraint(a, b)                        # rigid, unbreakable, at their distance
    vw.Segment(0, 500, 800, 500, friction=0.1)  # a floor
    world.step(60)                             # one second at 60 steps per second
    print(world.positions[:2])                 # the pair, fallen for a second
