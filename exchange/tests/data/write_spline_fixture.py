# Writes splines_ac1015.dxf (splines, ellipses and spline-fit polylines for
# the import's spline and ellipse readers) and splines_ac1009.dxf (the
# spline-fit polylines alone). Regenerate from this folder with Debian's
#   /usr/bin/python3 write_spline_fixture.py
# (python3-ezdxf 0.18.1). Every entity is on its own layer, named after
# what it shows, in model space in this order.
import math

import ezdxf


def spline(msp, layer, control=(), fit=(), degree=3, closed=False):
    s = msp.add_spline(dxfattribs={"layer": layer})
    s.dxf.degree = degree
    if fit:
        s.fit_points = fit
    if control:
        s.control_points = control
        count = len(control)
        order = degree + 1
        # A clamped uniform knot vector for the control points.
        s.knots = [0.0] * order + [float(i) for i in range(1, count - degree)] + \
                  [float(count - degree)] * order
    if closed:
        s.closed = True
    return s


def spline_fit_polyline(msp, layer, frame, fitted, width=None):
    attribs = {"layer": layer}
    if width is not None:
        attribs["default_start_width"] = width
        attribs["default_end_width"] = width
    p = msp.add_polyline2d([], dxfattribs=attribs)
    p.dxf.flags = p.dxf.flags | 4
    for x, y in fitted:
        a = {"flags": 8}
        if width is not None:
            a["start_width"] = width
            a["end_width"] = width
        p.append_vertex((x, y), dxfattribs=a)
    for x, y in frame:
        p.append_vertex((x, y), dxfattribs={"flags": 16})
    return p


def wave(n, dx=1.0, amplitude=2.0):
    return [(i * dx, amplitude * math.sin(i * 0.7)) for i in range(n)]


def ring(n, radius=5.0):
    return [(radius * math.cos(2 * math.pi * i / n), radius * math.sin(2 * math.pi * i / n), 0)
            for i in range(n)]


def spline_fit_polylines(msp):
    frame = [(0, 0), (5, 8), (10, -3), (15, 6), (20, 0)]
    spline_fit_polyline(msp, "FRAME_5_FIT_16", frame, wave(16, 20 / 15))
    spline_fit_polyline(msp, "FRAME_5_FIT_20", frame, wave(20, 20 / 19))
    spline_fit_polyline(msp, "WIDE_FIT", frame, wave(6, 4.0), width=0.5)


doc = ezdxf.new("R2000", setup=False)
msp = doc.modelspace()
spline(msp, "DEGREE_2", control=[(i, (i % 2) * 3, 0) for i in range(6)], degree=2)
spline(msp, "CONTROL_13", control=[(i, (i % 3), 0) for i in range(13)])
spline(msp, "CONTROL_3_FIT_5", control=[(0, 0, 0), (5, 5, 0), (10, 0, 0)],
       fit=[(0, 0, 0), (2, 3, 0), (5, 4, 0), (8, 2, 0), (10, 0, 0)])
spline(msp, "CONTROL_4_FIT_5", control=[(0, 0, 0), (3, 5, 0), (7, 5, 0), (10, 0, 0)],
       fit=[(0, 0, 0), (2, 3, 0), (5, 4, 0), (8, 2, 0), (10, 0, 0)])
spline(msp, "FIT_ONLY", fit=[(0, 0, 0), (3, 4, 0), (7, 1, 0), (9, 6, 0), (12, 2, 0), (15, 5, 0)])
spline(msp, "CLOSED_9", control=ring(9), closed=True)
spline(msp, "CLOSED_8", control=ring(8), closed=True)
spline(msp, "NON_PLANAR", control=[(0, 0, 0), (3, 4, 0.2), (6, 0, 0), (9, 4, 0.2)])
spline(msp, "CONTROL_70", control=[(i, (i % 4), 0) for i in range(70)])
spline(msp, "FIT_70", fit=[(i, math.sin(i / 3.0), 0) for i in range(70)])
msp.add_ellipse((10, 20, 0), major_axis=(4, 0, 0), ratio=0.123456,
                dxfattribs={"layer": "ELLIPSE_RATIO"})
msp.add_ellipse((0, 0, 0), major_axis=(0, 6, 0), ratio=0.5, start_param=0,
                end_param=math.pi / 2, dxfattribs={"layer": "ELLIPSE_QUARTER"})
spline_fit_polylines(msp)
doc.saveas("splines_ac1015.dxf")

doc = ezdxf.new("R12", setup=False)
spline_fit_polylines(doc.modelspace())
doc.saveas("splines_ac1009.dxf")
