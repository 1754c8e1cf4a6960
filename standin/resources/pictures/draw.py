"""Draws the stand-in's pictures, each a white sign on a coloured tile, and a resource script that lists them.

Usage: draw.py OUTPUT_FOLDER RC_NAMES_HEADER
"""

import struct
import sys
import zlib
from itertools import cycle
from pathlib import Path

from glyphs import GRID, PADLOCK, PRINTER, PROFILE_GLYPHS
from shapes import box

BLUE = (37, 99, 190)
AMBER = (196, 124, 10)
GREEN = (40, 135, 75)
RED = (196, 58, 52)
PURPLE = (120, 78, 180)
SLATE = (76, 92, 112)
TURQUOISE = (14, 132, 156)
# Seven, so that no two neighbours match in a list of five rows.
TILE_COLORS = (BLUE, AMBER, GREEN, RED, PURPLE, SLATE, TURQUOISE)

# The module masks one exact colour. A profile icon's is white, because the drag image shows it unmasked;
# the signs stay just short of it.
WHITE = (255, 255, 255)
SIGN = (252, 252, 252)
LOCK_MASK = (0, 128, 128)

TILE_MARGIN = 3  # grid units around the sign


def picture(glyph, color, background, size, left, top, tile):
    """Rows of (r, g, b). Only the sign is smoothed: a soft edge of the tile would show as a fringe."""
    scale = tile / (GRID + 2 * TILE_MARGIN)
    outline = box(left, top, left + tile, top + tile, 4 * scale)

    def pixel(x, y):
        if outline.distance(x, y) > 0:
            return background
        distance = scale * glyph.distance((x - left) / scale - TILE_MARGIN, (y - top) / scale - TILE_MARGIN)
        cover = min(max(0.5 - distance, 0), 1)
        return tuple(round(under + (over - under) * cover) for under, over in zip(color, SIGN))

    return [[pixel(x + 0.5, y + 0.5) for x in range(size)] for y in range(size)]


def small_picture(glyph, color, background):
    # A little above the middle, since the page draws an icon two pixels below the top of a row of its height.
    return picture(glyph, color, background, size=32, left=3, top=2, tile=26)


def printer_picture(size):
    return picture(PRINTER, BLUE, WHITE, size, left=0, top=0, tile=size)


def png(rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0)  # 8-bit RGB
    lines = b"".join(b"\0" + b"".join(map(bytes, row)) for row in rows)
    chunks = chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(lines)) + chunk(b"IEND", b"")
    return b"\x89PNG\r\n\x1a\n" + chunks


def dib_header(width, height):
    return struct.pack("<IiiHH24x", 40, width, height, 1, 24)


def dib_lines(lines):
    """Bottom up, each padded to four bytes."""
    return b"".join(line + bytes(-len(line) % 4) for line in reversed(lines))


def dib_colors(rows):
    return dib_lines([b"".join(bytes(reversed(pixel)) for pixel in row) for row in rows])


def bmp(rows):
    header, colors = dib_header(len(rows[0]), len(rows)), dib_colors(rows)
    start = 14 + len(header)
    return struct.pack("<2sI4xI", b"BM", start + len(colors), start) + header + colors


def ico_image(rows):
    """A square picture, of a multiple of eight pixels, whose white is transparent."""
    size = len(rows)
    colors = [[(0, 0, 0) if pixel == WHITE else pixel for pixel in row] for row in rows]
    mask = [int("".join("01"[pixel == WHITE] for pixel in row), 2).to_bytes(size // 8, "big") for row in rows]
    return dib_header(size, 2 * size) + dib_colors(colors) + dib_lines(mask)


def ico(pictures):
    directory, images = struct.pack("<HHH", 0, 1, len(pictures)), b""
    for rows in pictures:
        image, start = ico_image(rows), 6 + 16 * len(pictures) + len(images)
        directory += struct.pack("<BB2xHHII", len(rows), len(rows), 1, 24, len(image), start)
        images += image
    return directory + images


def resources(ids):
    """Each resource's id, type, file name and bytes."""
    assert len(PROFILE_GLYPHS) == ids["ProfileIconCount"]
    for index, (glyph, color) in enumerate(zip(PROFILE_GLYPHS.values(), cycle(TILE_COLORS))):
        icon = png(small_picture(glyph, color, WHITE))
        yield ids["FirstProfileIcon"] + index, "PNGS", f"profile_{index:02}.png", icon
    yield ids["LockPicture"], "PNGS", "lock.png", png(small_picture(PADLOCK, AMBER, LOCK_MASK))
    yield ids["PageBitmap"], "BITMAP", "page.bmp", bmp(printer_picture(52))
    yield ids["WindowIcon"], "ICON", "window.ico", ico([printer_picture(size) for size in (16, 32, 48)])


def read_ids(rc_names):
    macros = (line.split() for line in rc_names.read_text().splitlines())
    return {name.removeprefix("res_"): int(value) for _, name, value in macros}


if __name__ == "__main__":
    folder, rc_names = map(Path, sys.argv[1:])
    script = ""
    for number, kind, name, data in resources(read_ids(rc_names)):
        (folder / name).write_bytes(data)
        script += f'{number} {kind} "{name}"\n'
    (folder / "pictures.rc").write_text(script)
