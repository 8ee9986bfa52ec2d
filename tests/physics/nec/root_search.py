"""The root of a function between two points where its sign differs, by the
Illinois method (regula falsi with the stale end's value halved)."""

from __future__ import annotations


def illinois(g, lo, hi, glo, ghi, rel):
    """x in (lo, hi) where g changes sign, to rel * lo; glo = g(lo), ghi = g(hi)
    of opposite signs. Each step stays rel / 10 inside the bracket."""
    side = 0
    while hi - lo > rel * lo:
        f = (lo * ghi - hi * glo) / (ghi - glo)
        f = min(max(f, lo + rel / 10 * lo), hi - rel / 10 * lo)
        x = g(f)
        if (x > 0) == (glo > 0):
            lo, glo = f, x
            if side == -1:
                ghi /= 2
            side = -1
        else:
            hi, ghi = f, x
            if side == 1:
                glo /= 2
            side = 1
    return (lo + hi) / 2
