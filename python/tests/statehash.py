"""The state hash sandbox-run prints: 64-bit FNV-1a over the bits of every
registered particle's X, Y, OX and OY, in registry order, low byte first."""

import numpy as np


def state_hash(world):
    state = np.concatenate([world.positions, world.previous_positions], axis=1)
    value = 0xCBF29CE484222325
    for byte in state.astype("<f4").tobytes():
        value = ((value ^ byte) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return f"{value:016x}"
