"""Lists the model-space curves of DXF drawings as ezdxf reads them, each
with reference points on it from ezdxf's own flattening, for the import's
comparison with the records it made of each drawing.

    list_model_curves.py OUTPUT PATH...

Each PATH is a .dxf file or a folder searched for them; every drawing
(sorted) gives one block:

    FILE <tab> path
    C <tab> KIND <tab> LAYER <tab> NOTE <tab> x y z x y z ...

one C line per ARC, CIRCLE, ELLIPSE, LWPOLYLINE, 2D or 3D POLYLINE and
SPLINE, its points in world coordinates, the layer named as the import
names it (upper case, at most 31 characters). NOTE is "-" for a curve to
compare; "wide" for a polyline with a width (which the import may make
faces and outlines of); "knots" for a SPLINE by control points whose knots
are not the clamped uniform ones of the drawing's own B-splines (a closed
or periodic one, or unevenly spaced knots), which the import samples.
The points lie on the curve
(the centre line of a wide polyline; the fit points of a SPLINE given by
fit points alone, since the curve between them depends on the fitting;
the fitted vertices of a spline-fit POLYLINE, joined by straight lines); between two of them the curve strays
at most 1/1000 of its extent from the chord. Entities the import leaves out
by its defaults are left out here too: invisible ones (group 60) and those
on frozen layers. A drawing that ezdxf cannot read gives
"FILE <tab> path <tab> ! <tab> reason" (the walk: ezdxf_walk.py).
"""
import math

from ezdxf import path as ezpath
from ezdxf.math import Vec3
from ezdxf_walk import frozen_layers, layer_name, read, refusal, run

KINDS = ("ARC", "CIRCLE", "ELLIPSE", "LWPOLYLINE", "POLYLINE", "SPLINE")


def extent(points):
    xs = [p.x for p in points]
    ys = [p.y for p in points]
    zs = [p.z for p in points]
    return max(max(xs) - min(xs), max(ys) - min(ys), max(zs) - min(zs), 1e-6)


def reference_points(e):
    kind = e.dxftype()
    if kind == "POLYLINE" and (e.is_polygon_mesh or e.is_poly_face_mesh):
        return []
    if kind == "SPLINE" and e.control_point_count() == 0:
        return [Vec3(p) for p in e.fit_points]
    if kind == "POLYLINE" and e.dxf.flags & 4:
        fitted = [v.dxf.location for v in e.vertices if not v.dxf.flags & 16]
        if len(fitted) >= 2:
            return list(ezpath.from_vertices(fitted, close=e.is_closed).flattening(math.inf))
    if kind in ("ARC", "CIRCLE"):
        return list(e.flattening(max(e.dxf.radius, 1e-6) / 1000.0))
    if kind == "ELLIPSE":
        return list(e.flattening(max(e.dxf.major_axis.magnitude, 1e-6) / 1000.0))
    if kind == "SPLINE":
        flatten = e.flattening
    else:
        flatten = ezpath.make_path(e).flattening
    rough = list(flatten(math.inf))
    if len(rough) < 2:
        return rough
    return list(flatten(extent(rough) / 1000.0))


def clamped_uniform(e):
    k = e.dxf.degree + 1
    knots = list(e.knots)
    n = e.control_point_count()
    if e.closed or e.dxf.flags & 2 or len(knots) != n + k or n < k:
        return False
    span = knots[-1] - knots[0]
    if span <= 0:
        return False
    first, last = knots[:k], knots[-k:]
    if max(first) - min(first) > 1e-9 * span or max(last) - min(last) > 1e-9 * span:
        return False
    inner = knots[k - 1:n + 1]
    step = span / (len(inner) - 1)
    return all(abs(inner[i] - (knots[0] + i * step)) <= 1e-6 * span for i in range(len(inner)))


def note(e):
    if wide(e):
        return "wide"
    if e.dxftype() == "SPLINE" and e.control_point_count() > 0 and not clamped_uniform(e):
        return "knots"
    return "-"


def wide(e):
    kind = e.dxftype()
    if kind == "LWPOLYLINE":
        return e.dxf.get("const_width", 0) != 0 or any(
            s != 0 or t != 0 for _, _, s, t, _ in e.get_points("xyseb"))
    if kind == "POLYLINE":
        return e.dxf.get("default_start_width", 0) != 0 or e.dxf.get(
            "default_end_width", 0) != 0 or any(
            v.dxf.get("start_width", 0) != 0 or v.dxf.get("end_width", 0) != 0 for v in e.vertices)
    return False


def listing(path):
    try:
        doc = read(path)
    except Exception as error:  # a drawing ezdxf refuses is reported, not fatal
        return refusal(path, error)
    frozen = frozen_layers(doc)
    out = ["FILE\t%s\n" % path]
    for e in doc.modelspace():
        kind = e.dxftype()
        if kind not in KINDS or e.dxf.get("invisible", 0) == 1:
            continue
        layer = layer_name(e.dxf.layer)
        if layer in frozen:
            continue
        try:
            points = reference_points(e)
        except Exception as error:  # an entity ezdxf cannot flatten is named
            out.append("X\t%s\t%s\t%s\n" % (kind, layer, str(error).replace("\n", " ")))
            continue
        if not points:
            continue
        values = " ".join("%r %r %r" % (p.x, p.y, p.z) for p in points)
        out.append("C\t%s\t%s\t%s\t%s\n" % (kind, layer, note(e), values))
    return "".join(out)


def main():
    run(listing, "list_model_curves.py OUTPUT PATH...")


if __name__ == "__main__":
    main()
