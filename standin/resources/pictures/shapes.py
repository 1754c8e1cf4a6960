"""Flat shapes, each given by a point's distance from its edge (negative inside).

The distance says how much of a pixel a shape covers, at any scale, so one drawing serves every size.
Shapes combine with `|` (both), `&` (their overlap) and `-` (the first without the second).
"""

from math import cos, hypot, radians, sin


class Shape:
    def __init__(self, distance):
        self.distance = distance

    def __or__(self, other):
        return Shape(lambda x, y: min(self.distance(x, y), other.distance(x, y)))

    def __and__(self, other):
        return Shape(lambda x, y: max(self.distance(x, y), other.distance(x, y)))

    def __sub__(self, other):
        return Shape(lambda x, y: max(self.distance(x, y), -other.distance(x, y)))

    def grown(self, by):
        return Shape(lambda x, y: self.distance(x, y) - by)

    def outline(self, width=2):
        return self - self.grown(-width)

    def over(self, other):
        """Both shapes, with a gap that sets this one off from the other."""
        return self | (other - self.grown(1))


def union(shapes):
    shapes = list(shapes)
    return Shape(lambda x, y: min(shape.distance(x, y) for shape in shapes))


def circle(centre_x, centre_y, radius):
    return Shape(lambda x, y: hypot(x - centre_x, y - centre_y) - radius)


def box(left, top, right, bottom, radius=0):
    def distance(x, y):
        beside = max(left - x, x - right) + radius
        beyond = max(top - y, y - bottom) + radius
        return hypot(max(beside, 0), max(beyond, 0)) + min(max(beside, beyond), 0) - radius

    return Shape(distance)


def _segment(start, end):
    (x0, y0), (x1, y1) = start, end
    dx, dy = x1 - x0, y1 - y0

    def distance(x, y):
        along = min(max(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0), 1)
        return hypot(x - x0 - along * dx, y - y0 - along * dy)

    return Shape(distance)


def line(*points, width=2):
    return union(map(_segment, points, points[1:])).grown(width / 2)


def polygon(*corners):
    sides = list(zip(corners, corners[1:] + corners[:1]))
    edge = union(_segment(*side) for side in sides)

    def distance(x, y):
        crossings = sum(
            (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0) for (x0, y0), (x1, y1) in sides
        )
        return -edge.distance(x, y) if crossings % 2 else edge.distance(x, y)

    return Shape(distance)


def polar(centre_x, centre_y, radius, degrees):
    """The point at that angle, counted clockwise from the top."""
    return centre_x + radius * sin(radians(degrees)), centre_y - radius * cos(radians(degrees))
