"""An animation of the sandbox written to PNG files, one every few frames,
each drawn by the engine's own passes with World.draw; no display needed.

    python3 animation.py DIRECTORY [PICTURES] [EVERY]

Makes DIRECTORY/frame-0000.png ... (PNG written with the standard library).
"""

import os
import struct
import sys
import zlib

import verletworld as vw
from sandbox import WINDOW_HEIGHT, WINDOW_WIDTH, Sandbox


def write_png(path, rgba):
    """An RGBA uint8 array of shape (height, width, 4) as a PNG file."""
    height, width, _ = rgba.shape
    rows = b"".join(b"\0" + rgba[y].tobytes() for y in range(height))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                  chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))


def main(directory, pictures=60, every=5):
    if not vw.can_draw:
        sys.exit("animation: this build of verletworld draws no pictures (no SDL)")
    os.makedirs(directory, exist_ok=True)
    presses = {10: ("d",), 20: ("c",), 30: ("space",)}
    with vw.World() as world:
        sandbox = Sandbox(world).build()
        frame = 0
        for picture in range(pictures):
            for _ in range(every):
                frame += 1
                sandbox.frame(presses.get(frame, ()))
            path = os.path.join(directory, f"frame-{picture:04d}.png")
            write_png(path, world.draw(WINDOW_WIDTH, WINDOW_HEIGHT))
    print(f"{pictures} pictures in {directory}")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1], *map(int, sys.argv[2:4]))
