#!/usr/bin/env python3
"""Writes the placeholder images the game names under content/assets.

Plain PNG files drawn from flat shapes, each replaceable by a real picture under the same
resource path without touching code:
  01_Company/Logo02.png  the edition's logo on the practice ground's logo plate: a light
                         plate with a dark border, a gateball (red disc) and a gate (arch).
  01_Company/BackGround02.png  the golf setup screens' background: a dark evening sky over
                         darker fairway bands, dim enough for white captions.
  02_Ui/Circle.png       the touch swing's start circle: a white ring round a soft white disc
                         with a dark rim, so it reads on sky and grass alike (tinted by the image).
  02_Ui/ArrowHead.png    the aim arrow's head: a white triangle pointing up.
  02_Ui/ToastBack.png    the setting toasts' box: the panels' dark blue, with a light rim, so
                         the toast keeps its colour while its fade tints it white.
  06_GolfPlay/DistRing.png  the overview map's distance ring: a white circle line on a clear
                         ground, drawn at each ring's size.
  01_Company/<firm>/LongSign03.png  the driving range's signboard in each firm's colours: a
                         framed board with the firm's field and mark, and a row of yard ticks.
  Lie/Lie01.png .. Lie09.png  the putting practice's lie: a 3 x 3 grid whose lit cell holds a
                         slope arrow (rows up, flat, down; columns left, level, right; 5 a dot).
  Dist/Dist01.png .. Dist03.png  the putting practice's distance: one, two or three bars.

Usage: scripts/make_placeholder_images.py [assets folder]   (default: content/assets)
"""

import os
import struct
import sys
import zlib


def png(path, width, height, pixel):
    """Writes an RGBA PNG whose pixel (x, y) (y down) is pixel(x, y) -> (r, g, b, a)."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", header))
        f.write(chunk(b"IDAT", zlib.compress(bytes(rows), 9)))
        f.write(chunk(b"IEND", b""))


def logo(x, y, size=128):
    border = 6
    if x < border or y < border or x >= size - border or y >= size - border:
        return (30, 45, 70, 255)
    cx, cy = x - size * 0.38, y - size * 0.62
    if cx * cx + cy * cy <= (size * 0.16) ** 2:
        return (200, 40, 45, 255)
    # The gate: two posts and a bar on the right half.
    left, right, top, bottom = size * 0.58, size * 0.82, size * 0.30, size * 0.78
    post = size * 0.05
    in_posts = top <= y <= bottom and (left <= x <= left + post or right - post <= x <= right)
    in_bar = left <= x <= right and top <= y <= top + post
    if in_posts or in_bar:
        return (40, 40, 40, 255)
    return (235, 230, 210, 255)


def circle(x, y, size=128):
    r = ((x + 0.5 - size / 2) ** 2 + (y + 0.5 - size / 2) ** 2) ** 0.5 / (size / 2)
    if r > 1.0:
        return (0, 0, 0, 0)
    if r > 0.93:
        return (20, 30, 50, 230)
    if r > 0.80:
        return (255, 255, 255, 255)
    if r > 0.74:
        return (20, 30, 50, 160)
    return (255, 255, 255, 120)


def arrow_head(x, y, size=64):
    half = (y + 0.5) / size * (size / 2)
    return (255, 255, 255, 255) if abs(x + 0.5 - size / 2) <= half else (0, 0, 0, 0)


def toast_back(x, y, w=64, h=32):
    if x < 2 or y < 2 or x >= w - 2 or y >= h - 2:
        return (120, 140, 180, 255)
    return (31, 43, 69, 255)


def background(x, y, width=320, height=180):
    horizon = height * 0.45
    if y < horizon:
        t = y / horizon
        return (int(14 + 10 * t), int(24 + 20 * t), int(48 + 14 * t), 255)
    # Bands of fairway running toward the horizon, alternately lighter and darker.
    t = (y - horizon) / (height - horizon)
    band = int((x - width / 2) / (18 + 60 * t) + 100) % 2
    g = int(40 + 26 * t + 8 * band)
    return (int(10 + 6 * t), g, int(26 + 6 * t), 255)


def ring(x, y, size=256):
    c = (size - 1) / 2
    r = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
    if c - 5 <= r <= c - 1:
        return (255, 255, 255, 230)
    return (255, 255, 255, 0)


# The firms' board colours (field, mark), as their flags have them.
FIRM_COLOURS = {
    "Kelvo": ((200, 30, 40), (255, 255, 255)),
    "Tavik": ((30, 70, 170), (250, 205, 40)),
    "Ospra": ((20, 130, 70), (255, 255, 255)),
    "XOLA": ((20, 20, 20), (245, 120, 20)),
    "NUVIA": ((250, 250, 250), (110, 40, 150)),
    "BRELLIN": ((20, 35, 90), (110, 180, 235)),
}


def long_sign(field, mark, w=256, h=64):
    def pixel(x, y):
        if x < 4 or y < 4 or x >= w - 4 or y >= h - 4:
            return (235, 235, 235, 255)
        # The firm's mark: a disc at the left, a band along the board.
        dx, dy = x - h / 2, y - h / 2
        if dx * dx + dy * dy <= (h * 0.3) ** 2:
            return mark + (255,)
        if h * 0.42 <= y <= h * 0.58 and x >= h:
            return mark + (255,)
        # Yard ticks along the bottom edge.
        if y >= h - 14 and (x - h) % 24 < 3 and x >= h:
            return mark + (255,)
        return field + (255,)
    return pixel


def lie(n, size=96):
    row, column = (n - 1) // 3, (n - 1) % 3
    cell = size / 3
    # The arrow runs from the middle toward the cell's side: up the slope for row 0.
    ax, ay = column - 1, row - 1

    def pixel(x, y):
        cx, cy = int(x // cell), int(y // cell)
        lx, ly = x - (cx + 0.5) * cell, y - (cy + 0.5) * cell
        if x % cell < 2 or y % cell < 2:
            return (200, 210, 230, 255)
        if (cx, cy) != (column, row):
            return (40, 60, 90, 255)
        if ax == 0 and ay == 0:
            return (255, 255, 255, 255) if lx * lx + ly * ly <= (cell * 0.2) ** 2 else (
                60, 140, 80, 255)
        # Distance of the point from the arrow's line through the cell's middle.
        length = (ax * ax + ay * ay) ** 0.5
        ux, uy = ax / length, ay / length
        along = lx * ux + ly * uy
        across = abs(-lx * uy + ly * ux)
        half = cell * 0.4
        if -half <= along <= half * 0.3 and across <= cell * 0.07:
            return (255, 255, 255, 255)
        if half * 0.3 <= along <= half and across <= (half - along) * 0.9:
            return (255, 255, 255, 255)
        return (60, 140, 80, 255)
    return pixel


def dist(n, w=96, h=48):
    def pixel(x, y):
        if x < 2 or y < 2 or x >= w - 2 or y >= h - 2:
            return (200, 210, 230, 255)
        for bar in range(n):
            left = 10 + bar * 28
            top = h - 8 - (bar + 1) * 10
            if left <= x < left + 20 and top <= y < h - 8:
                return (245, 200, 60, 255)
        return (40, 60, 90, 255)
    return pixel


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join("content", "assets")
    folder = os.path.join(root, "01_Company")
    os.makedirs(folder, exist_ok=True)
    png(os.path.join(folder, "Logo02.png"), 128, 128, logo)
    png(os.path.join(folder, "BackGround02.png"), 320, 180, background)
    folder = os.path.join(root, "02_Ui")
    os.makedirs(folder, exist_ok=True)
    png(os.path.join(folder, "Circle.png"), 128, 128, circle)
    png(os.path.join(folder, "ArrowHead.png"), 64, 64, arrow_head)
    png(os.path.join(folder, "ToastBack.png"), 64, 32, toast_back)
    play = os.path.join(root, "06_GolfPlay")
    os.makedirs(play, exist_ok=True)
    png(os.path.join(play, "DistRing.png"), 256, 256, ring)
    for firm, (field, mark) in FIRM_COLOURS.items():
        folder = os.path.join(root, "01_Company", firm)
        os.makedirs(folder, exist_ok=True)
        png(os.path.join(folder, "LongSign03.png"), 256, 64, long_sign(field, mark))
    folder = os.path.join(root, "Lie")
    os.makedirs(folder, exist_ok=True)
    for n in range(1, 10):
        png(os.path.join(folder, "Lie%02d.png" % n), 96, 96, lie(n))
    folder = os.path.join(root, "Dist")
    os.makedirs(folder, exist_ok=True)
    for n in range(1, 4):
        png(os.path.join(folder, "Dist%02d.png" % n), 96, 48, dist(n))


if __name__ == "__main__":
    main()
