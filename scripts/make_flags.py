#!/usr/bin/env python3
"""Writes the flag cloths of the six editions under content/assets/01_Company/<firm>/flag01.png.

One simple design per firm (field colour, a stripe or a shape, in the firm's own colours), as
small RGBA PNG files. Each can be replaced by the firm's own art under the same resource path
without touching code.

Usage: scripts/make_flags.py [assets folder]   (default: content/assets)
"""

import os
import struct
import sys
import zlib

WIDTH = 64
HEIGHT = 44


def png(path, pixels):
    """pixels: rows from the top, each a list of (r, g, b, a) bytes."""
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", len(pixels[0]), len(pixels), 8, 6, 0, 0, 0)
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def draw(paint):
    """A flag whose pixel (x, y), y down from the top, is paint(x, y)."""
    return [[paint(x, y) + (255,) for x in range(WIDTH)] for y in range(HEIGHT)]


def kelvo(x, y):
    # Red field, a white band across the middle.
    return (255, 255, 255) if HEIGHT // 3 <= y < 2 * HEIGHT // 3 else (200, 30, 40)


def tavik(x, y):
    # Blue field, a yellow diagonal.
    return (250, 205, 40) if abs(x * HEIGHT / WIDTH - y) < 5 else (30, 70, 170)


def ospra(x, y):
    # Green field, a white disc.
    dx, dy = x - WIDTH / 2, y - HEIGHT / 2
    return (255, 255, 255) if dx * dx + dy * dy < 12 * 12 else (20, 130, 70)


def xola(x, y):
    # Black and orange halves, split upright.
    return (20, 20, 20) if x < WIDTH // 2 else (245, 120, 20)


def nuvia(x, y):
    # White field, a purple cross.
    return (110, 40, 150) if abs(x - WIDTH // 2) < 4 or abs(y - HEIGHT // 2) < 4 else (250, 250, 250)


def brellin(x, y):
    # Navy and sky-blue stripes along the flag.
    return (20, 35, 90) if (y // 6) % 2 == 0 else (110, 180, 235)


FIRMS = {
    "Kelvo": kelvo,
    "Tavik": tavik,
    "Ospra": ospra,
    "XOLA": xola,
    "NUVIA": nuvia,
    "BRELLIN": brellin,
}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "content", "assets")
    for firm, paint in FIRMS.items():
        png(os.path.join(root, "01_Company", firm, "flag01.png"), draw(paint))


if __name__ == "__main__":
    main()
