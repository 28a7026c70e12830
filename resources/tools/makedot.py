#!/usr/bin/env python3
"""Writes icons/22x22/Others/dot.png, the mark of the current choice in
choice submenus: a dark, anti-aliased dot on a transparent 22 x 22 square.
    python3 resources/tools/makedot.py
"""
import os
import struct
import zlib

SIZE = 22
RADIUS = 4.0


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main():
    centre = (SIZE - 1) / 2.0
    rows = bytearray()
    for y in range(SIZE):
        rows.append(0)  # filter type: none
        for x in range(SIZE):
            # Coverage of the pixel by the disc, from 4 x 4 samples.
            inside = 0
            for sy in range(4):
                for sx in range(4):
                    dx = x + (sx + 0.5) / 4 - 0.5 - centre
                    dy = y + (sy + 0.5) / 4 - 0.5 - centre
                    inside += dx * dx + dy * dy <= RADIUS * RADIUS
            rows += bytes((32, 32, 32, round(255 * inside / 16)))
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "icons", "22x22", "Others", "dot.png")
    with open(path, "wb") as out:
        out.write(png)


if __name__ == "__main__":
    main()
