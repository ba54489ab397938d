"""Worlds saved to bytes and pickled: restored to the bit, with their images
and their Python particles; damaged bytes refused, the world untouched."""

import pickle

import numpy as np
import pytest

import verletworld as vw
from sandbox import Sandbox


def test_a_restored_world_steps_as_the_saved_one(world):
    sandbox = Sandbox(world).build()
    sandbox.frame(("d",))
    world.step(30)
    saved = world.save()
    world.step(60)
    straight = world.positions
    world.restore(saved)
    world.step(60)
    assert np.array_equal(world.positions, straight)


def test_a_world_pickles_as_its_snapshot(world):
    Sandbox(world).build()
    world.settings.substeps = 3
    world.step(10)
    data = pickle.dumps(world)
    state = world.positions
    world.close()
    again = pickle.loads(data)
    assert np.array_equal(again.positions, state)
    assert again.settings.substeps == 3
    with pytest.raises(RuntimeError, match="already open"):
        pickle.loads(data)
    again.close()


def test_load_opens_a_world_and_accepts_any_buffer(world):
    vw.Particle(1, 2, 3, 4, 5)
    saved = world.save()
    world.close()
    for data in (saved, bytearray(saved), memoryview(saved), np.frombuffer(saved, np.uint8)):
        with vw.World.load(data) as again:
            assert np.array_equal(again.positions, [[1, 2]])


def test_images_travel_in_the_snapshot(world):
    pixels = np.random.default_rng(1).integers(0, 256, (5, 7, 4), dtype=np.uint8)
    image = vw.Image(pixels, handle=(3.5, 2))
    a, b = vw.Particle(0, 0, 1, 1, 1), vw.Particle(10, 0, 1, 1, 1)
    a.attach_image(image)
    vw.ConstraintImage(vw.Constraint(a, b), image)
    saved = world.save()
    world.close()
    with vw.World.load(saved) as again:
        restored = again.particles[0].image
        assert np.array_equal(restored.pixels, pixels) and restored.handle == (3.5, 2)
        assert again.constraint_images[0].image is restored  # shared as it was


class Floater(vw.Particle):
    """Rises by lift every step instead of falling."""

    def update(self):
        self.previous_x, self.previous_y = self.x, self.y
        self.y -= self.lift


def test_python_particles_come_back_with_their_class_and_attributes(bounded):
    f = Floater(100, 300, 3, 1, 1)
    f.lift = 2.0
    vw.Particle(50, 50, 3, 1, 2)
    saved = bounded.save()
    bounded.close()
    with vw.World.load(saved) as again:
        back = again.particles[0]
        assert type(back) is Floater and back.lift == 2.0
        again.step(3)
        assert back.y == 294


DAMAGE = [
    ("cut short", lambda b: b[: len(b) // 2]),
    ("a flipped byte", lambda b: b[:40] + bytes([b[40] ^ 0xFF]) + b[41:]),
    ("trailing bytes", lambda b: b + b"\0"),
    ("empty", lambda b: b""),
    ("not a snapshot", lambda b: b"hello world" * 10),
]


@pytest.mark.parametrize("name,damage", DAMAGE)
def test_damaged_snapshots_are_refused_and_the_world_kept(world, name, damage):
    Sandbox(world).build()
    saved = world.save()
    world.step(5)
    kept = world.save()
    with pytest.raises(vw.SnapshotError) as refused:
        world.restore(damage(saved))
    assert isinstance(refused.value, ValueError) and ": " in str(refused.value)
    assert world.save() == kept


def test_a_snapshot_that_is_not_bytes_raises_type_error(world):
    with pytest.raises(TypeError):
        world.restore("text")
    with pytest.raises(TypeError):
        world.restore(np.zeros(4, np.float32))


def test_a_world_the_engine_will_not_save_raises(world):
    world.settings.iterations = vw.MAX_ITERATIONS + 1
    with pytest.raises(vw.SnapshotError, match="iterations"):
        world.save()
