"""Simplification of polylines by importance.

Each point of a polyline gets an importance in degrees of arc: the distance
at which the Douglas-Peucker split (Douglas and Peucker, Canadian
Cartographer 10(2), 1973) would first need it, capped by the importance of
the point that split its span, so that the importances never grow down the
tree. Keeping the points whose importance exceeds a tolerance t then gives
exactly the Douglas-Peucker simplification at t, for any t, from one pass.

Distances are measured on a local plane: longitude differences are scaled by
the cosine of the latitude, as the plotting sheet scales them.
"""
import math

INFINI = float("inf")


def _distance_segment(p, a, b):
    """Distance of p from segment ab, degrees of latitude."""
    k = math.cos(math.radians(p[1]))
    ax, ay = (a[0] - p[0]) * k, a[1] - p[1]
    bx, by = (b[0] - p[0]) * k, b[1] - p[1]
    dx, dy = bx - ax, by - ay
    l2 = dx * dx + dy * dy
    if l2 == 0.0:
        return math.hypot(ax, ay)
    u = -(ax * dx + ay * dy) / l2
    u = 0.0 if u < 0.0 else 1.0 if u > 1.0 else u
    return math.hypot(ax + u * dx, ay + u * dy)


def importances(points):
    """The importance of each point of a polyline (list of (lon, lat)).

    The two ends get INFINI. A closed ring (first point equal to the last)
    is split at its point farthest from the first one, which gets that
    distance as importance: a ring smaller than the tolerance vanishes.
    """
    n = len(points)
    imp = [0.0] * n
    if n == 0:
        return imp
    imp[0] = imp[-1] = INFINI
    pile = []
    if n > 2 and points[0] == points[-1]:
        m, dmax = 0, -1.0
        for i in range(1, n - 1):
            d = _distance_segment(points[i], points[0], points[0])
            if d > dmax:
                m, dmax = i, d
        imp[m] = dmax
        pile.append((0, m, dmax))
        pile.append((m, n - 1, dmax))
    else:
        pile.append((0, n - 1, INFINI))
    while pile:
        a, b, plafond = pile.pop()
        if b - a < 2:
            continue
        pa, pb = points[a], points[b]
        k, dmax = a + 1, -1.0
        for i in range(a + 1, b):
            d = _distance_segment(points[i], pa, pb)
            if d > dmax:
                k, dmax = i, d
        imp[k] = min(dmax, plafond)
        pile.append((a, k, imp[k]))
        pile.append((k, b, imp[k]))
    return imp


def retenus(points, imp, tolerance):
    """The points kept at a tolerance; empty when the polyline vanishes.

    A closed ring needs at least two points besides its ends (a triangle);
    an open polyline its two ends and a length above the tolerance.
    """
    garde = [p for p, v in zip(points, imp) if v > tolerance]
    ferme = len(points) > 2 and points[0] == points[-1]
    if ferme:
        return garde if len(garde) >= 4 else []
    if len(garde) == 2:
        a, b = garde
        if _distance_segment(a, b, b) <= tolerance:
            return []
    return garde
