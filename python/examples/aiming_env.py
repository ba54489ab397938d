"""Aiming the sandbox's throwing arm, as an environment with Gymnasium's
conventions (reset and step, observation, reward, terminated, truncated,
info) and without depending on Gymnasium.

Each step is one frame. The action is 1 to release the projectile, 0 to
wait; once it is released the episode runs on by itself until the
projectile comes down. The reward, given at the end, is how far to the right
it landed. The observation is read from the arrays: the arm tip's and the
projectile's positions and velocities. render() draws the world into an RGBA
array. A seed fixes the episode: it chooses how many frames the arm swings
before the agent acts.

    python3 aiming_env.py [EPISODES]
"""

import sys

import numpy as np

import verletworld as vw
from sandbox import WINDOW_HEIGHT, WINDOW_WIDTH, Sandbox

ARM_TIP, PROJECTILE_TOP = 3, 7  # registry positions the sandbox's build fixes


class AimingEnv:
    """The throwing arm: release at the right moment to throw far."""

    metadata = {"render_modes": ["rgb_array"]}
    max_frames = 400
    action_count = 2          # Gymnasium's Discrete(2)
    observation_shape = (8,)  # Gymnasium's Box of float32

    def __init__(self, render_mode=None):
        self.render_mode = render_mode
        self.world = None
        self.rng = np.random.default_rng()

    def observation(self):
        """(8,) float32: arm tip x, y, vx, vy, then the projectile's."""
        rows = [ARM_TIP, PROJECTILE_TOP]
        return np.concatenate([self.world.positions[rows],
                               self.world.velocities[rows]], axis=1).ravel()

    def reset(self, seed=None, options=None):
        if seed is not None:
            self.rng = np.random.default_rng(seed)
        if self.world is not None:
            self.world.close()
        self.world = vw.World()
        self.sandbox = Sandbox(self.world).build()
        self.frames = 0
        for _ in range(int(self.rng.integers(0, 30))):
            self.advance()
        return self.observation(), {"frames": self.frames}

    def advance(self):
        self.sandbox.frame()
        self.frames += 1

    def step(self, action):
        if action and self.sandbox.armed:
            self.sandbox.release_or_rearm()
        self.advance()
        projectile = self.world.particles[PROJECTILE_TOP]
        landed = not self.sandbox.armed and projectile.y > 690 and projectile.vy >= 0
        truncated = not landed and self.frames >= self.max_frames
        reward = float(projectile.x) if landed else 0.0
        return self.observation(), reward, landed, truncated, {"frames": self.frames}

    def render(self):
        return self.world.draw(WINDOW_WIDTH, WINDOW_HEIGHT)

    def close(self):
        if self.world is not None:
            self.world.close()
            self.world = None


def episode(env, seed, release_after):
    """A fixed policy: wait release_after frames, then release."""
    observation, info = env.reset(seed=seed)
    total, t = 0.0, 0
    while True:
        observation, reward, terminated, truncated, info = env.step(int(t >= release_after))
        total += reward
        t += 1
        if terminated or truncated:
            return total, info["frames"]


if __name__ == "__main__":
    episodes = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    env = AimingEnv(render_mode="rgb_array")
    best = None
    for release_after in range(0, 15 * episodes, 15):
        distance, frames = episode(env, seed=7, release_after=release_after)
        again, _ = episode(env, seed=7, release_after=release_after)
        assert again == distance, "an episode with its seed is the same every time"
        print(f"release after {release_after:3d} frames: landed at x = {distance:7.1f} "
              f"({frames} frames)")
        best = max(best or (distance, release_after), (distance, release_after))
    if vw.can_draw:
        assert env.render().shape == (WINDOW_HEIGHT, WINDOW_WIDTH, 4)
    env.close()
    print(f"best: release after {best[1]} frames, x = {best[0]:.1f}")
