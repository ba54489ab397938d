"""Every test starts from a freshly opened world, closed when it ends; the
examples' modules (the sandbox's scene) and the state hash are importable."""

import os
import sys

import pytest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.join(HERE, "..", "examples")]

import verletworld as vw  # noqa: E402


@pytest.fixture
def world():
    opened = vw.World()
    yield opened
    opened.close()


@pytest.fixture
def bounded(world):
    """An open world 800 by 600, bounds and active area alike."""
    world.set_bounds(0, 0, 800, 600)
    world.set_active_area(0, 0, 800, 600)
    return world
