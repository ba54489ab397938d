"""Worlds saved to bytes and pickled: restored to the bit, with their images
and their Python particles; damaged bytes, and particle states that name
anything but their class and plain values, refused, the world untouched."""

import collections
import importlib
import os
import pickle
import pickletools
import sys
import zlib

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


class Keeper(vw.Particle):
    """A particle of a Python class, with no update of its own."""


# An attribute that leaves room in a Keeper's saved state for another pickle.
ROOM = "r" * 400

ORDINARY = {
    "count": 7,
    "big": 2**70,
    "ratio": 0.1,
    "negative_zero": -0.0,
    "not_a_number": float("nan"),
    "name": "keeper",
    "blob": b"\x00\xff",
    "buffer": bytearray(b"ab"),
    "path": [1, 2.5, "three", None, True],
    "table": {"a": (1, 2), 3: [{"deep": 4}]},
    "wave": 3 - 4j,
    "span": range(2, 9, 3),
    "cut": slice(1, None, 2),
    "tags": {1, 2, 3},
    "frozen": frozenset({"x"}),
    "kind": Keeper,
}


def test_ordinary_attributes_come_back_to_the_bit(world):
    keeper = Keeper(10, 20, 3, 1, 1)
    vars(keeper).update(ORDINARY)
    saved = world.save()
    world.close()
    with vw.World.load(saved) as again:
        back = again.particles[0]
        assert back is not keeper and type(back) is Keeper
        assert pickle.dumps(vars(back)) == pickle.dumps(ORDINARY)
        assert again.save() == saved


class Call:
    """Pickles as a call of `function` with `args`, as a crafted state would."""

    def __init__(self, function, *args):
        self.reduced = (function, args)

    def __reduce__(self):
        return self.reduced


# Attribute values whose pickles a restore refuses: each a factory given a
# path that running it would create, and the words the refusal holds.
REFUSED = [
    pytest.param(lambda path: Call(os.system, f"touch {path}"),
                 f"{os.system.__module__}.system refused", id="a shell command"),
    pytest.param(lambda path: Call(eval, f"open({str(path)!r}, 'w')"),
                 "builtins.eval refused", id="eval"),
    pytest.param(lambda path: collections.OrderedDict(), "collections.OrderedDict refused",
                 id="a class not derived from Particle"),
    pytest.param(lambda path: vw.Particle, "verletworld.Particle refused", id="Particle itself"),
    pytest.param(lambda path: vw.World, "verletworld.World refused", id="World"),
    pytest.param(lambda path: Call(Keeper, 1, 2, 3, 4, 5), "no particle can be made",
                 id="a particle made while reading"),
]


def with_state(snapshot, state):
    """The snapshot with the pickled state of the particle that holds ROOM
    swapped for `state`, padded to the same length (unpickling stops at the
    end of its pickle), and its CRC-32 made good again."""
    assert zlib.crc32(snapshot[:-4]).to_bytes(4, "little") == snapshot[-4:]
    protocol = bytes([pickle.PROTO[0], pickle.HIGHEST_PROTOCOL])
    begin = snapshot.rindex(protocol, 0, snapshot.index(ROOM.encode()))
    *_, (_, _, stop) = pickletools.genops(snapshot[begin:])
    assert len(state) <= stop + 1
    body = snapshot[:begin] + state.ljust(stop + 1, b"\0") + snapshot[begin + stop + 1:-4]
    return body + zlib.crc32(body).to_bytes(4, "little")


@pytest.fixture
def kept(world):
    """A world with a Keeper holding ROOM and a plain particle: a snapshot of
    it, and the world stepped on since, which a refused restore keeps."""
    keeper = Keeper(100, 100, 3, 1, 1)
    keeper.room = ROOM
    vw.Particle(200, 100, 3, 1, 2)
    saved = world.save()
    world.step(5)
    return saved, keeper, world.save()


@pytest.mark.parametrize("value,words", REFUSED)
def test_a_state_naming_more_than_its_class_and_plain_values_is_refused(
        world, kept, tmp_path, value, words):
    saved, keeper, before = kept
    state = pickle.dumps((Keeper, {"value": value(tmp_path / "ran")}), pickle.HIGHEST_PROTOCOL)
    with pytest.raises(vw.SnapshotError, match=words) as refused:
        world.restore(with_state(saved, state))
    assert isinstance(refused.value, ValueError)
    assert not (tmp_path / "ran").exists()
    assert world.particles[0] is keeper and world.save() == before
    keeper.value = value(tmp_path / "ran")
    with pytest.raises(vw.SnapshotError, match=words):
        world.save()  # a world saves only what it would restore
    assert not (tmp_path / "ran").exists() and len(world.particles) == 2


def test_a_class_of_a_module_not_imported_is_refused_and_not_imported(
        world, kept, tmp_path, monkeypatch):
    saved, keeper, before = kept
    (tmp_path / "driftingparticles.py").write_text(
        "import verletworld\n\n\nclass Drifter(verletworld.Particle):\n    pass\n")
    monkeypatch.syspath_prepend(str(tmp_path))
    drifter = importlib.import_module("driftingparticles").Drifter
    crafted = with_state(saved, pickle.dumps((drifter, {}), pickle.HIGHEST_PROTOCOL))
    del sys.modules["driftingparticles"]
    with pytest.raises(vw.SnapshotError, match="driftingparticles.Drifter refused"):
        world.restore(crafted)
    assert "driftingparticles" not in sys.modules
    assert world.particles[0] is keeper and world.save() == before
    importlib.import_module("driftingparticles")  # the same bytes, once imported
    world.restore(crafted)
    assert type(world.particles[0]).__qualname__ == "Drifter"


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
