"""Particle classes of one's own in Python, and stepping from threads."""

import gc
import threading
import weakref

import numpy as np
import pytest

import verletworld as vw


class Counter(vw.Particle):
    """Counts its updates, then integrates as the engine does."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.updates = 0

    def update(self):
        self.updates += 1
        super().update()


@pytest.mark.parametrize("solver", [vw.Solver.sequential, vw.Solver.parallel])
def test_the_step_calls_a_python_update_and_integrates_the_same(bounded, solver):
    bounded.settings.solver = solver
    counted = Counter(100, 100, 3, 1, 1)
    plain = vw.Particle(200, 100, 3, 1, 2)
    bounded.step(7)
    assert counted.updates == 7
    assert counted.y == plain.y and counted.previous_y == plain.previous_y


def test_a_python_particle_lives_while_registered(bounded):
    Counter(100, 100, 3, 1, 1)  # no reference kept: the world keeps it
    gc.collect()
    kept = bounded.particles[0]
    assert type(kept) is Counter
    watch = weakref.ref(kept)
    bounded.step(2)
    assert kept.updates == 2
    kept.remove()
    del kept
    gc.collect()
    assert watch() is None


def test_closing_lets_go_of_python_particles(world):
    watch = weakref.ref(Counter(1, 1, 1, 1, 1))
    assert watch() is not None
    world.close()
    gc.collect()
    assert watch() is None


class Failing(vw.Particle):
    def update(self):
        super().update()
        raise KeyError("from update")


def test_an_update_that_raises_ends_in_the_step_raising(bounded):
    p = Failing(100, 100, 3, 1, 1)
    other = vw.Particle(200, 100, 3, 1, 2)
    with pytest.raises(KeyError, match="from update"):
        bounded.step(3)
    assert other.y == p.y > 100  # every step ran to its end
    bounded.step(0)  # the exception is not raised again


class Meddler(vw.Particle):
    def update(self):
        self.call()


@pytest.mark.parametrize("call,words", [
    (lambda world: world.step(), "inside a step"),
    (lambda world: world.save(), "inside a step"),
    (lambda world: world.close(), "inside a step"),
])
def test_calls_that_would_replace_the_world_refuse_inside_a_step(bounded, call, words):
    m = Meddler(100, 100, 3, 1, 1)
    m.call = lambda: call(bounded)
    with pytest.raises(RuntimeError, match=words):
        bounded.step()
    assert not bounded.closed


def test_reading_from_another_thread_while_stepping(bounded):
    for i in range(200):
        vw.Particle(100 + 3 * (i % 50), 100 + 3 * (i // 50), 1, 1, i + 1)
    start = bounded.save()
    bounded.step(100)
    expected = bounded.positions
    bounded.restore(start)

    def stepper():
        for _ in range(100):
            bounded.step()

    thread = threading.Thread(target=stepper)
    thread.start()
    for _ in range(300):
        assert bounded.positions.shape == (200, 2)
        assert len(bounded.particles) == 200
    thread.join()
    assert np.array_equal(bounded.positions, expected)
