"""Pictures of the world: the engine's drawing passes into an RGBA array."""

import numpy as np
import pytest

import verletworld as vw

pytestmark = pytest.mark.skipif(not vw.can_draw, reason="built without SDL")


def test_a_particle_is_drawn_as_a_filled_oval_in_its_colour(world):
    p = vw.Particle(20, 10, 4, 1, 1)
    p.set_color(255, 0, 0)
    picture = world.draw(40, 30)
    assert picture.shape == (30, 40, 4) and picture.dtype == np.uint8
    red = np.argwhere((picture[..., 0] == 255) & (picture[..., 1] == 0))
    assert red.min(axis=0).tolist() == [6, 16] and red.max(axis=0).tolist() == [13, 23]
    assert (picture[0, 0] == [0, 0, 0, 255]).all()


def test_lines_and_the_view(world):
    vw.Segment(0, 5, 39, 5)
    assert (world.draw(40, 10)[5, :, :3] == 255).all()
    world.set_view(0, 2)
    moved = world.draw(40, 10)
    assert (moved[7, :, :3] == 255).all() and not moved[5, :, :3].any()


def test_hidden_records_are_not_drawn(world):
    p = vw.Particle(5, 5, 3, 1, 1)
    p.hide()
    assert not world.draw(10, 10)[..., :3].any()


@pytest.mark.parametrize("size", [(0, 10), (10, -1), (1 << 15, 1)])
def test_sizes_out_of_range_raise(world, size):
    with pytest.raises(ValueError):
        world.draw(*size)
