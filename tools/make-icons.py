#!/usr/bin/env python3
"""Draw Pelmora's main icon and write it in every form the build installs.

Output (paths relative to the repository root):
  app/icons/pelmora-{16,24,32,48,256}.png   32-bit RGBA, embedded through app/pelmora.qrc
                                            and installed into the hicolor theme
  app/windows/pelmora.ico                   the same five images in one icon file:
                                            16..48 as 32-bit DIBs, 256 as PNG

The picture: a dark teal rounded square, a faint measuring grid with a brighter
zero axis, and one period of a sample-and-hold (stepped) sine in light green.

Each size is drawn separately with its own geometry, snapped to whole pixels,
so the small sizes stay sharp instead of being blurred down from the large one.
Pure standard library (zlib for PNG), deterministic: running it again
reproduces the committed files byte for byte.

Usage: python3 tools/make-icons.py [repository-root]
"""

import math
import os
import struct
import sys
import zlib

SIZES = (16, 24, 32, 48, 256)

# Colours as (r, g, b), 0..255.
BODY_TOP = (0x1B, 0x7A, 0x80)
BODY_BOTTOM = (0x0A, 0x3B, 0x44)
RIM = (0x06, 0x2A, 0x31)
GRID = (0x9F, 0xE0, 0xD8)
SINE = (0xB4, 0xF5, 0x6E)
SHADOW = (0x02, 0x18, 0x1C)

# Geometry per size, in pixels of that size.
#   margin   space around the rounded square     radius   its corner radius
#   x0, x1   horizontal extent of the waveform   amp      half its height
#   steps    held samples per period             stroke   stepped line thickness
#   grid     number of grid cells across         ss       supersampling per axis
# (x1 - x0) / steps is a whole number so every step is equally wide.
GEOMETRY = {
    16: dict(margin=0, radius=3, x0=2, x1=14, amp=5, steps=6, stroke=1, grid=4, ss=16),
    24: dict(margin=1, radius=4, x0=4, x1=20, amp=7, steps=8, stroke=2, grid=4, ss=16),
    32: dict(margin=1, radius=5, x0=4, x1=28, amp=9, steps=8, stroke=2, grid=4, ss=12),
    48: dict(margin=2, radius=8, x0=6, x1=42, amp=14, steps=12, stroke=3, grid=6, ss=8),
    256: dict(margin=10, radius=48, x0=40, x1=216, amp=76, steps=16, stroke=12, grid=8, ss=4),
}


class Mask:
    """Coverage on a supersampled grid: bytes of 0/1, filled by horizontal spans."""

    def __init__(self, size, ss):
        self.size, self.ss, self.n = size, ss, size * ss
        self.rows = [bytearray(self.n) for _ in range(self.n)]

    def fill_rect(self, x0, y0, x1, y1):
        """Fill the rectangle [x0, x1) x [y0, y1) given in pixel units."""
        ss = self.ss
        a, b = max(0, round(x0 * ss)), min(self.n, round(x1 * ss))
        if a >= b:
            return
        ones = b"\x01" * (b - a)
        for sy in range(max(0, round(y0 * ss)), min(self.n, round(y1 * ss))):
            self.rows[sy][a:b] = ones

    def fill_rounded_rect(self, x0, y0, x1, y1, r):
        ss = self.ss
        for sy in range(self.n):
            y = (sy + 0.5) / ss
            if y < y0 or y >= y1:
                continue
            dy = max(y0 + r - y, y - (y1 - r), 0.0)
            inset = r - math.sqrt(max(r * r - dy * dy, 0.0)) if dy > 0 else 0.0
            a = max(0, round((x0 + inset) * ss))
            b = min(self.n, round((x1 - inset) * ss))
            if a < b:
                self.rows[sy][a:b] = b"\x01" * (b - a)

    def intersect(self, other):
        out = Mask(self.size, self.ss)
        for sy in range(self.n):
            a, b = self.rows[sy], other.rows[sy]
            out.rows[sy] = bytearray(x & y for x, y in zip(a, b))
        return out

    def subtract(self, other):
        out = Mask(self.size, self.ss)
        for sy in range(self.n):
            a, b = self.rows[sy], other.rows[sy]
            out.rows[sy] = bytearray(x & (1 - y) for x, y in zip(a, b))
        return out

    def coverage(self):
        """Per-pixel coverage 0..1, row-major."""
        ss, size = self.ss, self.size
        full = float(ss * ss)
        out = [0.0] * (size * size)
        for py in range(size):
            sums = [0] * size
            for sy in range(py * ss, (py + 1) * ss):
                row = self.rows[sy]
                for px in range(size):
                    sums[px] += sum(row[px * ss:(px + 1) * ss])
            base = py * size
            for px in range(size):
                out[base + px] = sums[px] / full
        return out


def snap(v, thickness):
    """Centre of a line of `thickness` whole pixels: on a pixel centre when odd, an edge when even."""
    off = 0.5 if round(thickness) % 2 else 0.0
    return math.floor(v - off + 0.5) + off


def stepped_sine(mask, g, cy):
    """Sample-and-hold sine: each step holds sin() at the middle of its interval.

    The levels are rounded as offsets from the zero axis `cy`, so the positive and
    negative halves stay mirror images; the wave rises from the axis at the start
    and returns to it at the end.
    """
    t, n = g["stroke"], g["steps"]
    h = t / 2.0
    xs = [snap(g["x0"] + (g["x1"] - g["x0"]) * i / n, t) for i in range(n + 1)]
    levels = [cy] + [cy - round(g["amp"] * math.sin(2 * math.pi * (i + 0.5) / n))
                     for i in range(n)] + [cy]
    for i in range(n):
        y = levels[i + 1]
        # Riser from the previous level, then the hold across the step; square
        # ends so the corners close.
        lo, hi = sorted((levels[i], y))
        mask.fill_rect(xs[i] - h, lo - h, xs[i] + h, hi + h)
        mask.fill_rect(xs[i] - h, y - h, xs[i + 1] + h, y + h)
    lo, hi = sorted((levels[n], levels[n + 1]))
    mask.fill_rect(xs[n] - h, lo - h, xs[n] + h, hi + h)


def render(size):
    g = GEOMETRY[size]
    ss = g["ss"]
    m, r = g["margin"], g["radius"]
    cy = snap(size / 2.0, 1)

    body = Mask(size, ss)
    body.fill_rounded_rect(m, m, size - m, size - m, r)
    inner = Mask(size, ss)
    rim_w = 1.0 if size < 256 else 3.0
    inner.fill_rounded_rect(m + rim_w, m + rim_w, size - m - rim_w, size - m - rim_w,
                            max(r - rim_w, 0.5))
    rim = body.subtract(inner)

    # Grid: equal cells across the waveform's width, the same pitch vertically,
    # kept inside the body; the zero axis is drawn separately, brighter.
    grid = Mask(size, ss)
    axis = Mask(size, ss)
    gw = 1 if size < 256 else 3
    pitch = (g["x1"] - g["x0"]) / g["grid"]
    for j in range(g["grid"] + 1):
        x = snap(g["x0"] + j * pitch, gw)
        grid.fill_rect(x - gw / 2, m + rim_w, x + gw / 2, size - m - rim_w)
    k = 0
    while True:
        k += 1
        dy = k * pitch
        if cy - dy <= m + rim_w:
            break
        for y in (snap(cy - dy, gw), snap(cy + dy, gw)):
            grid.fill_rect(m + rim_w, y - gw / 2, size - m - rim_w, y + gw / 2)
    axis.fill_rect(m + rim_w, cy - gw / 2, size - m - rim_w, cy + gw / 2)
    grid = grid.intersect(inner).subtract(axis)
    axis = axis.intersect(inner)

    # The wave's own zero line, on the pixel grid of its stroke; within half a
    # pixel of the axis, which the stroke covers where they meet.
    wave_cy = snap(size / 2.0, g["stroke"])
    sine = Mask(size, ss)
    stepped_sine(sine, g, wave_cy)
    shadow = None
    if size >= 48:
        # A soft drop below the stepped line lifts it off the grid at large sizes.
        shadow = Mask(size, ss)
        off = max(1, size // 64)
        stepped_sine(shadow, dict(g, x0=g["x0"] + off, x1=g["x1"] + off), wave_cy + off)
        shadow = shadow.intersect(inner)

    cov = {name: msk.coverage() for name, msk in
           (("body", body), ("rim", rim), ("grid", grid), ("axis", axis), ("sine", sine))}
    cov_shadow = shadow.coverage() if shadow else None

    pixels = bytearray(size * size * 4)
    for py in range(size):
        f = min(max((py + 0.5 - m) / (size - 2 * m), 0.0), 1.0)
        base_col = tuple(BODY_TOP[c] + (BODY_BOTTOM[c] - BODY_TOP[c]) * f for c in range(3))
        for px in range(size):
            i = py * size + px
            a = cov["body"][i]
            if a <= 0.0:
                continue
            # Straight colour of the layers inside the body, composited over the body.
            col = list(base_col)

            def over(c, alpha):
                for ch in range(3):
                    col[ch] = col[ch] * (1 - alpha) + c[ch] * alpha

            over(GRID, 0.16 * cov["grid"][i])
            over(GRID, 0.38 * cov["axis"][i])
            if cov_shadow:
                over(SHADOW, 0.45 * cov_shadow[i])
            over(SINE, cov["sine"][i])
            over(RIM, 0.55 * cov["rim"][i])
            o = i * 4
            pixels[o:o + 4] = bytes((round(col[0]), round(col[1]), round(col[2]),
                                     round(a * 255)))
    return pixels


def png_bytes(size, rgba):
    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    stride = size * 4
    raw = b"".join(b"\x00" + bytes(rgba[y * stride:(y + 1) * stride]) for y in range(size))
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def dib_bytes(size, rgba):
    """32-bit BI_RGB icon image: header with doubled height, BGRA bottom-up, then the AND mask."""
    mask_stride = ((size + 31) // 32) * 4
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0,
                         size * size * 4 + mask_stride * size, 0, 0, 0, 0)
    xor = bytearray()
    mask = bytearray()
    for y in reversed(range(size)):
        bits = bytearray(mask_stride)
        for x in range(size):
            r, g, b, a = rgba[(y * size + x) * 4:(y * size + x) * 4 + 4]
            xor += bytes((b, g, r, a))
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + bytes(xor) + bytes(mask)


def ico_bytes(images):
    """images: list of (size, rgba) in the order they are to be stored."""
    payloads = [png_bytes(s, p) if s >= 256 else dib_bytes(s, p) for s, p in images]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for (s, _), data in zip(images, payloads):
        dim = 0 if s >= 256 else s
        out += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(payloads)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    icons_dir = os.path.join(root, "app", "icons")
    win_dir = os.path.join(root, "app", "windows")
    os.makedirs(icons_dir, exist_ok=True)
    os.makedirs(win_dir, exist_ok=True)
    images = []
    for size in SIZES:
        rgba = render(size)
        images.append((size, rgba))
        with open(os.path.join(icons_dir, f"pelmora-{size}.png"), "wb") as f:
            f.write(png_bytes(size, rgba))
    with open(os.path.join(win_dir, "pelmora.ico"), "wb") as f:
        f.write(ico_bytes(images))


if __name__ == "__main__":
    main()
