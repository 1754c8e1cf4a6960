"""The signs on the pictures, drawn on a grid of 20 by 20: one unit is one pixel of a profile icon."""

from shapes import box, circle, line, polar, polygon, union

GRID = 20


def text_lines(left, right, tops):
    return union(box(left, top, right, top + 1) for top in tops)


def rays(count, inner, outer, width):
    angles = (360 * i / count for i in range(count))
    return union(line(polar(10, 10, inner, a), polar(10, 10, outer, a), width=width) for a in angles)


SHEET = polygon((4, 1), (12, 1), (16, 5), (16, 19), (4, 19))
DROP = circle(10, 12.5, 6) | polygon((10, 1), (15, 9.2), (5, 9.2))
KEYHOLE = circle(10, 12.5, 1.8) | box(9, 13, 11, 17)
LENS = circle(14, 10, 8.5) & circle(6, 10, 8.5)

PRINTER = box(5, 12, 15, 19).over(box(1, 7, 19, 15, 2) | box(5, 1, 15, 6)) - text_lines(7, 13, (14, 16))
PADLOCK = (box(3, 8, 17, 19, 2) | box(5, 1, 15, 16, 5).outline()) - KEYHOLE

# A stored profile names its icon by its place in this list: add at the end, and never reorder.
PROFILE_GLYPHS = {
    # Pages and layouts.
    "printer": PRINTER,
    "document": SHEET - text_lines(6, 14, (7, 10, 13, 16)),
    "landscape": polygon((1, 4), (15, 4), (19, 8), (19, 16), (1, 16)) - text_lines(4, 14, (7, 10, 13)),
    "copies": box(2, 5, 13, 19, 1).over(box(7, 1, 18, 15, 1)),
    "two-sided": SHEET - line((7, 9), (13, 9), (13, 14), (8, 14), width=1.6)
    - polygon((5, 14), (9, 11), (9, 17)),
    "two-up": (box(1, 4, 9, 16) | box(11, 4, 19, 16)) - text_lines(3, 7, (7, 10))
    - text_lines(13, 17, (7, 10)),
    "four-up": union(box(x, y, x + 7, y + 7, 1) for x in (2, 11) for y in (2, 11)),
    "booklet": polygon((1, 3), (9, 5), (9, 18), (1, 16)) | polygon((19, 3), (11, 5), (11, 18), (19, 16)),
    "poster": union(box(x, y, x + 4, y + 4) for x in (2, 8, 14) for y in (2, 8, 14)),
    # Paper and finishing.
    "envelope": box(1, 4, 19, 16, 1) - line((1, 5), (10, 12), (19, 5), width=1.4),
    "label": polygon((2, 2), (10, 2), (19, 11), (11, 19), (2, 10)) - circle(6, 6, 1.7),
    "photo": box(1, 3, 19, 17, 2).outline()
    | polygon((2, 16), (7, 8), (11, 13), (13, 11), (18, 16))
    | circle(14, 7.5, 1.6),
    "stapled": box(3, 1, 17, 19, 1) - line((5.5, 7), (9, 3.5), width=1.6) - text_lines(6, 14, (11, 14)),
    "punched": box(3, 1, 17, 19, 1) - union(circle(6.5, y, 1.5) for y in (5, 10, 15)),
    "folder": box(1, 6, 19, 17, 1.5) | box(1, 3, 9, 9, 1.5),
    "archive": (box(1, 3, 19, 7, 1) | box(2, 8, 18, 18, 1)) - box(7, 10, 13, 12, 1),
    "tray": (box(1, 11, 19, 18, 2) - box(5, 9, 15, 15, 1))
    | box(9, 1, 11, 8)
    | polygon((5, 7), (15, 7), (10, 13)),
    "bookmark": polygon((5, 1), (15, 1), (15, 19), (10, 14), (5, 19)),
    # Colour and quality.
    "color": circle(10, 6, 4.4) | circle(5, 14, 4.4) | circle(15, 14, 4.4),
    "monochrome": circle(10, 10, 9).outline() | (circle(10, 10, 8) & box(10, 0, 20, 20)),
    "ink": DROP,
    "toner saving": DROP - polygon((10, 4.5), (13.7, 10.3), (14.2, 13), (5.8, 13), (6.3, 10.3)),
    "fast": polygon((12, 0.5), (3, 11.5), (9, 11.5), (8, 19.5), (17, 8), (11, 8)),
    "leaf": ((circle(14, 14, 12) & circle(6, 6, 12)) - line((5, 15), (12, 8), width=1.2))
    | line((2, 18), (4, 16)),
    "finest": polygon((5, 3), (15, 3), (19.5, 8.5), (10, 19), (0.5, 8.5)) - box(0, 8, 20, 9),
    "bright": circle(10, 10, 4) | rays(8, 6.8, 8.4, 2),
    "zoom": circle(8, 8, 6.5).outline() | line((13, 13), (17.5, 17.5), width=3),
    # Kinds of work.
    "bar chart": box(2, 11, 6, 18) | box(8, 2, 12, 18) | box(14, 7, 18, 18),
    "pie chart": (circle(11, 9, 8) & box(11, 0, 20, 9)) | (circle(9, 11, 8) - box(9, 0, 20, 11)),
    "table": box(1, 2, 19, 18, 1) - union(box(x, y, x + 4, y + 3) for x in (3, 8, 13) for y in (7, 12)),
    "slides": box(1, 2, 19, 14, 1).outline() | line((6, 18), (10, 13), (14, 18)),
    "text": box(3, 2, 17, 5) | box(8, 2, 12, 18) | box(6, 16, 14, 18),
    "drawing": polygon((2, 1), (19, 18), (2, 18)) - polygon((5, 9), (11, 15), (5, 15)),
    "draft": polygon((2, 18), (3, 13), (14, 2), (18, 6), (7, 17)) - line((11, 3), (17, 9), width=1),
    "calendar": (box(2, 3, 18, 18, 2) | box(5, 1, 7, 4) | box(13, 1, 15, 4))
    - union(box(x, y, x + 2, y + 2) for x in (5, 9, 13) for y in (9, 13)),
    "web": circle(10, 10, 9).outline(1.6) | LENS.outline(1.4) | box(2, 9, 18, 11),
    # People and purposes.
    "confidential": PADLOCK,
    "key": circle(6, 10, 5).outline(2.6) | box(10, 9, 19, 11) | box(13, 9, 15, 14) | box(17, 9, 19, 15),
    "heart": circle(6, 7.5, 4.6) | circle(14, 7.5, 4.6)
    | polygon((2.6, 10.6), (10, 6), (17.4, 10.6), (10, 18)),
    "protected": polygon((10, 1), (17, 4), (17, 11), (14.5, 16), (10, 19), (5.5, 16), (3, 11), (3, 4))
    - line((7, 10), (9.5, 12.5), (13.5, 7.5)),
    "personal": circle(10, 6, 4) | (box(2, 11, 18, 25, 6) & box(0, 0, 20, 18)),
    "office": (box(1, 6, 19, 18, 2) | box(6, 2, 14, 9, 2).outline())
    - (box(0, 11, 20, 12) - box(8, 0, 12, 20)),
    "home": (polygon((10, 1), (20, 11), (0, 11)) | box(3, 10, 17, 18)) - box(8, 12, 12, 19),
    "favorite": polygon(*(polar(10, 11, 4.2 if i % 2 else 10, 36 * i) for i in range(10))),
    "custom": (circle(10, 10, 6.5) | rays(8, 5, 7.4, 3.2)) - circle(10, 10, 2.8),
}
