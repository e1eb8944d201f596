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


if __name__ == "__main__":
    main()
