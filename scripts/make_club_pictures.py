#!/usr/bin/env python3
"""Writes the club pictures of the play screens under content/assets:

- ClubSelect/Club_Driver.png .. Club_Putter.png (14): the club indicator's side views of each
  club, a shaft with its head and the club's number or letter;
- Club/ClubImg00.png .. ClubImg02.png (3): the club-analysis dialog's heads seen from above
  (wood, iron, putter), face at the top, so turning the picture shows the face angle.

Flat silhouettes as small RGBA PNG files, drawn by code; each can be replaced by real art under
the same resource path without touching code.

Usage: scripts/make_club_pictures.py [assets folder]   (default: content/assets)
"""

import math
import os
import struct
import sys
import zlib

SIZE = 96

SHAFT = (200, 205, 215, 255)
GRIP = (40, 40, 45, 255)
WOOD = (60, 70, 90, 255)
STEEL = (185, 190, 200, 255)
PUTTER = (150, 155, 165, 255)
MARK = (245, 200, 0, 255)
FACE = (245, 200, 0, 255)
CLEAR = (0, 0, 0, 0)

# 3 x 5 digits and letters for the club marks, rows from the top.
GLYPHS = {
    "1": ["010", "110", "010", "010", "111"],
    "3": ["111", "001", "011", "001", "111"],
    "4": ["101", "101", "111", "001", "001"],
    "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"],
    "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"],
    "9": ["111", "101", "111", "001", "111"],
    "D": ["110", "101", "101", "101", "110"],
    "P": ["110", "101", "110", "100", "100"],
    "A": ["010", "101", "111", "101", "101"],
    "S": ["011", "100", "010", "001", "110"],
    "W": ["101", "101", "101", "111", "101"],
}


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


class Canvas:
    def __init__(self, size=SIZE):
        self.size = size
        self.px = [[CLEAR] * size for _ in range(size)]

    def put(self, x, y, colour):
        if 0 <= x < self.size and 0 <= y < self.size:
            self.px[y][x] = colour

    def line(self, x0, y0, x1, y1, width, colour):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) * 2 + 1
        for i in range(steps + 1):
            t = i / steps
            cx, cy = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            r = width / 2
            for y in range(int(cy - r), int(cy + r) + 1):
                for x in range(int(cx - r), int(cx + r) + 1):
                    if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                        self.put(x, y, colour)

    def ellipse(self, cx, cy, rx, ry, colour, angle=0.0):
        c, s = math.cos(angle), math.sin(angle)
        for y in range(self.size):
            for x in range(self.size):
                dx, dy = x - cx, y - cy
                u, v = dx * c + dy * s, -dx * s + dy * c
                if (u / rx) ** 2 + (v / ry) ** 2 <= 1.0:
                    self.put(x, y, colour)

    def polygon(self, points, colour):
        for y in range(self.size):
            for x in range(self.size):
                inside = False
                j = len(points) - 1
                for i, (xi, yi) in enumerate(points):
                    xj, yj = points[j]
                    if (yi > y + 0.5) != (yj > y + 0.5) and \
                            x + 0.5 < (xj - xi) * (y + 0.5 - yi) / (yj - yi) + xi:
                        inside = not inside
                    j = i
                if inside:
                    self.put(x, y, colour)

    def text(self, x, y, word, scale, colour):
        for glyph in word:
            rows = GLYPHS[glyph]
            for gy, row in enumerate(rows):
                for gx, bit in enumerate(row):
                    if bit == "1":
                        for sy in range(scale):
                            for sx in range(scale):
                                self.put(x + gx * scale + sx, y + gy * scale + sy, colour)
            x += 4 * scale


def side_view(kind, mark):
    """A club seen from the side: shaft from the top right down to the head at the lower left."""
    c = Canvas()
    c.line(80, 6, 34, 70, 3, SHAFT)
    c.line(80, 6, 72, 18, 5, GRIP)
    if kind == "driver":
        c.ellipse(26, 76, 18, 11, WOOD, -0.2)
    elif kind == "wood":
        c.ellipse(28, 76, 14, 9, WOOD, -0.2)
    elif kind == "iron":
        c.polygon([(34, 68), (38, 72), (30, 86), (10, 84), (12, 78)], STEEL)
    elif kind == "wedge":
        c.polygon([(34, 68), (38, 72), (28, 88), (10, 84), (14, 74)], STEEL)
    else:
        c.polygon([(36, 68), (38, 74), (38, 82), (8, 82), (8, 76)], PUTTER)
    c.text(60, 60, mark, 5, MARK)
    return c.px


def top_view(kind):
    """A head seen from above, the face along the top edge."""
    c = Canvas(128)
    if kind == "wood":
        c.ellipse(64, 70, 40, 30, WOOD)
        c.line(28, 44, 100, 44, 4, FACE)
    elif kind == "iron":
        c.polygon([(24, 50), (104, 50), (100, 66), (28, 62)], STEEL)
        c.line(24, 50, 104, 50, 4, FACE)
    else:
        c.polygon([(30, 48), (98, 48), (98, 78), (30, 78)], PUTTER)
        c.line(30, 48, 98, 48, 4, FACE)
        c.line(64, 56, 64, 74, 3, MARK)
    c.line(100, 52, 112, 30, 5, SHAFT)  # the hosel towards the shaft
    return c.px


CLUBS = [
    ("Club_Driver", "driver", "1"),
    ("Club_Wood3", "wood", "3"),
    ("Club_Wood5", "wood", "5"),
    ("Club_Iron3", "iron", "3"),
    ("Club_Iron4", "iron", "4"),
    ("Club_Iron5", "iron", "5"),
    ("Club_Iron6", "iron", "6"),
    ("Club_Iron7", "iron", "7"),
    ("Club_Iron8", "iron", "8"),
    ("Club_Iron9", "iron", "9"),
    ("Club_WedgeP", "wedge", "P"),
    ("Club_WedgeA", "wedge", "A"),
    ("Club_WedgeS", "wedge", "S"),
    ("Club_Putter", "putter", "P"),
]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "content", "assets")
    for name, kind, mark in CLUBS:
        png(os.path.join(root, "ClubSelect", name + ".png"), side_view(kind, mark))
    for i, kind in enumerate(["wood", "iron", "putter"]):
        png(os.path.join(root, "Club", "ClubImg%02d.png" % i), top_view(kind))


if __name__ == "__main__":
    main()
