"""The sandbox's scene through the binding: a counterweighted throwing arm on a
mount, a floor with a step and a column of 1,200 particles, built in the same
order as the C++ scene (scenes/src/sandbox.cpp), so that it steps to the same
bits; and its keys: D fires a heavy ball, C drops a block, space releases the
projectile or re-arms the arm. Imported by the other examples and the tests;
run alone, it steps the sandbox and prints its particle count.
"""

import random
import sys

import verletworld as vw

WINDOW_WIDTH, WINDOW_HEIGHT = 1024, 768

# The lever's particles where the scene starts and re-arming puts them.
ARM_TIP = dict(x=0, y=650, radius=5, mass=1)
WEIGHT_TOP = dict(x=130, y=650, radius=8, mass=15)
WEIGHT_RIGHT = dict(x=140, y=660, radius=8, mass=15)
WEIGHT_LEFT = dict(x=120, y=660, radius=8, mass=15)


def particle(x, y, radius=3.0, mass=1.0, id=1, active=1, velocity_x=0.0, velocity_y=0.0,
             friction=0.0):
    """A particle with its numbers named; the engine takes the velocity reversed."""
    return vw.Particle(x, y, radius, mass, id, active, -velocity_x, -velocity_y, friction)


def link(first, second):
    return vw.Constraint(first, second)


class Sandbox:
    """What the program keeps of the world it built."""

    def __init__(self, world):
        self.world = world
        self.next_id = 2
        self.armed = True
        self.release_link = None
        self.arm_tip = self.weight_top = self.weight_right = self.weight_left = None
        self.colours = random.Random(0)

    def configure(self):
        """The sandbox's settings, fitted to its window."""
        settings = self.world.settings
        self.world.set_bounds(-20, 0, WINDOW_WIDTH, WINDOW_HEIGHT)
        self.world.set_active_area(-20, 0, WINDOW_WIDTH, WINDOW_HEIGHT)
        settings.zoom_centre_x, settings.zoom_centre_y = WINDOW_WIDTH / 2, WINDOW_HEIGHT / 2
        self.world.scroll_view(20.0, 0.0)  # world x = -20 at the window's left edge
        settings.gravity_y = 0.1
        settings.iterations = 20
        settings.collision_response = 0.5

    def projectile(self, mass, top_friction):
        top = particle(0, 670, 5, mass, self.next_id, friction=top_friction)
        right = particle(5, 675, 5, mass, self.next_id, friction=0.2)
        left = particle(-5, 675, 5, mass, self.next_id, friction=0.2)
        link(right, left)
        link(right, top)
        link(left, top)
        self.next_id += 1
        return top, right, left

    def build(self):
        """Every body, in the order that fixes every registry position."""
        self.configure()
        apex = particle(100, 650, 10, 20, friction=0.5)
        left_foot = particle(50, 700, 10, 20, active=0, friction=0.5)
        right_foot = particle(150, 700, 10, 20, active=0, friction=0.5)
        link(apex, left_foot)
        link(apex, right_foot)
        link(left_foot, right_foot)

        self.arm_tip = particle(**ARM_TIP)
        self.weight_top = particle(**WEIGHT_TOP)
        self.weight_right = particle(**WEIGHT_RIGHT)
        self.weight_left = particle(**WEIGHT_LEFT)
        link(self.weight_top, self.weight_right)
        link(self.weight_top, self.weight_left)
        link(self.weight_right, self.weight_left)
        link(self.arm_tip, apex).hide()
        link(self.weight_top, apex).hide()
        link(self.arm_tip, self.weight_top)  # the visible bar

        top, _, _ = self.projectile(0.1, 0.2)
        self.release_link = link(top, self.arm_tip)

        vw.Segment(-20, 710, 170, 710, 0, 0)
        vw.Segment(170, 710, 170, 769, 0, 0)
        self.block(700, 50, 10, 120)
        return self

    def block(self, x, y, columns, rows):
        """Columns by rows small particles 10 units apart, each with an ID of its own."""
        for i in range(columns):
            for j in range(rows):
                particle(x + 10 * i, y + 10 * j, 3, 0.1, self.next_id, friction=0.075)
                self.next_id += 1

    def fire_heavy_ball(self):
        particle(100, 500, 10, 100000, -1, velocity_x=30)

    def release_or_rearm(self):
        if self.armed:
            self.release_link.remove()
            self.armed = False
            return
        top, right, left = self.projectile(0.04, 0.9)
        colour = [int(self.colours.uniform(100, 255)) for _ in range(3)]
        for part in (right, left, top):
            part.set_color(*colour)
        for part, at in ((self.arm_tip, ARM_TIP), (self.weight_top, WEIGHT_TOP),
                         (self.weight_right, WEIGHT_RIGHT), (self.weight_left, WEIGHT_LEFT)):
            part.set_position(at["x"], at["y"])
        self.release_link = link(self.arm_tip, top)
        self.armed = True

    def frame(self, keys=()):
        """One frame: the keys pressed in it ("d", "c", "space"), then one step."""
        if "d" in keys:
            self.fire_heavy_ball()
        if "c" in keys:
            self.block(700, 600, 10, 10)
        if "space" in keys:
            self.release_or_rearm()
        self.world.step(1)


def run(frames, presses=None):
    """The sandbox in a new world, run for frames with presses {frame: keys}."""
    world = vw.World()
    sandbox = Sandbox(world).build()
    for frame in range(1, frames + 1):
        sandbox.frame((presses or {}).get(frame, ()))
    return world, sandbox


if __name__ == "__main__":
    frames = int(sys.argv[1]) if len(sys.argv) > 1 else 600
    world, _ = run(frames, {10: ("d",), 20: ("c",), 30: ("space",), 90: ("space",)})
    print(f"frame {frames} particles {len(world.particles)}")
