#!/usr/bin/python3
# Writes the curve drawing of the import's tests: every curve kind on the two
# layers ROUND (colour 1) and PATHS (colour 5).
#   curves_ac1009.dxf   R12: the kinds R12 holds (CIRCLE, ARC, 2D and 3D
#                       POLYLINE with bulges and widths, a spline-fit
#                       POLYLINE, a polygon mesh and a polyface mesh)
#   curves_ac1015.dxf   R2000: all of them, with ELLIPSE, LWPOLYLINE, MLINE
#                       and SPLINE
#   curves_ac1015_bin.dxf  the same R2000 drawing as binary DXF
#   curves_ac1032.dxf   R2018: all of them
# Regenerate in this folder with Debian's python3-ezdxf (0.18.1):
#   cd exchange/tests/data && /usr/bin/python3 write_curves_fixture.py
# The tests read the entities by their positions below (one column of the
# drawing per kind), so keep them in place when adding more.
import ezdxf
from ezdxf.math import BSpline, closed_uniform_bspline

ROUND = {"layer": "ROUND"}
PATHS = {"layer": "PATHS"}


def on(layer, **more):
    attrs = dict(layer)
    attrs.update(more)
    return attrs


def add_round_kinds(msp, modern):
    # Row y = 0..40: circles, arcs and ellipses.
    msp.add_circle((20, 20), 10, dxfattribs=ROUND)
    msp.add_arc((50, 20), 10, 300, 60, dxfattribs=ROUND)  # through 0 degrees
    msp.add_arc((80, 20), 10, 30, 150, dxfattribs=ROUND)
    # Seen from below: the arc's angles run clockwise in the world, and its
    # centre (-110, 20) in its own axes is (110, 20) in the world's.
    msp.add_arc((-110, 20), 10, 0, 90, dxfattribs=on(ROUND, extrusion=(0, 0, -1)))
    # Tilted about the y axis: the circle shows as an ellipse from above.
    msp.add_circle((0, 0, 0), 8, dxfattribs=on(ROUND, extrusion=(0.6, 0, 0.8)))
    if modern:
        msp.add_ellipse((150, 20), major_axis=(15, 0), ratio=0.5, dxfattribs=ROUND)
        msp.add_ellipse((190, 20), major_axis=(0, 12), ratio=0.4, start_param=0.0,
                        end_param=3.141592653589793, dxfattribs=ROUND)


def add_polylines(msp, modern):
    # Row y = 50..90: polylines with bulges and widths.
    if modern:
        msp.add_lwpolyline([(0, 50, 0, 0, 0.5), (20, 50, 0, 0, 0), (40, 60, 0, 0, -1), (60, 60)],
                           format="xyseb", dxfattribs=PATHS)
        closed = msp.add_lwpolyline([(70, 50, 0, 0, 0), (90, 50, 0, 0, 0.4142135623730951),
                                     (90, 70, 0, 0, 0), (70, 70, 0, 0, 0)],
                                    format="xyseb", close=True, dxfattribs=on(PATHS, const_width=1.0))
        closed.dxf.const_width = 1.0
        msp.add_lwpolyline([(100, 50, 0, 4, 0), (130, 50, 4, 0, 0), (130, 70)], format="xyseb",
                           dxfattribs=PATHS)
        # A donut: closed, two vertices, bulges 1, width 2.
        msp.add_lwpolyline([(145, 60, 2, 2, 1), (155, 60, 2, 2, 1)], format="xyseb", close=True,
                           dxfattribs=on(PATHS, const_width=2.0))
        # A single wide segment.
        msp.add_lwpolyline([(170, 55, 3, 3, 0), (200, 55, 3, 3, 0)], format="xyseb",
                           dxfattribs=on(PATHS, const_width=3.0))
    # The 2D POLYLINE twins R12 holds too.
    msp.add_polyline2d([(0, 80, 0, 0, 1), (20, 80, 0, 0, 0), (30, 90, 0, 0, 0)], format="xyseb",
                       dxfattribs=PATHS)
    msp.add_polyline2d([(40, 80, 2, 2, 0), (60, 80, 2, 0, 0.5), (60, 90, 0, 0, 0)],
                       format="xyseb", close=True, dxfattribs=PATHS)
    msp.add_polyline2d([(70, 85, 2, 2, 1), (80, 85, 2, 2, 1)], format="xyseb", close=True,
                       dxfattribs=PATHS)
    msp.add_polyline3d([(100, 80, 0), (110, 80, 5), (120, 90, 10), (130, 80, 5)],
                       dxfattribs=PATHS)
    if modern:
        msp.add_mline([(140, 80), (160, 80), (160, 95)], dxfattribs=PATHS)


def add_spline_kinds(msp, modern):
    # Row y = 100..140: splines.
    if modern:
        msp.add_open_spline([(0, 100), (10, 120), (20, 100), (30, 120), (40, 100)], degree=3,
                            dxfattribs=PATHS)
        msp.add_spline([(50, 100), (60, 115), (70, 105), (80, 120)], dxfattribs=PATHS)
        ring = closed_uniform_bspline([(100, 100), (120, 100), (120, 120), (100, 120)], order=4)
        closed = msp.add_spline(dxfattribs=PATHS)
        closed.apply_construction_tool(ring)
        closed.closed = True
    # A spline-fit POLYLINE: its frame (flag 16) and the fitted vertices
    # (flag 8) a quadratic B-spline of the frame gives.
    frame = [(130, 100, 0), (140, 120, 0), (150, 100, 0), (160, 120, 0)]
    fit = msp.add_polyline2d([], dxfattribs=PATHS)
    fit.dxf.flags = fit.dxf.flags | 4
    fit.dxf.smooth_type = 5
    fit.append_vertices(BSpline(frame, order=3).approximate(8), dxfattribs={"flags": 8})
    fit.append_vertices(frame, dxfattribs={"flags": 16})


def add_meshes(msp):
    # Row y = 150..180: a 3 x 4 polygon mesh and a polyface mesh.
    mesh = msp.add_polymesh((3, 4), dxfattribs=ROUND)
    for m in range(3):
        for n in range(4):
            mesh.set_mesh_vertex((m, n), (10 * n, 150 + 10 * m, m * n))
    face = msp.add_polyface(dxfattribs=ROUND)
    face.append_face([(50, 150, 0), (70, 150, 0), (70, 170, 0), (50, 170, 0)])
    face.append_face([(70, 150, 0), (90, 150, 0), (90, 170, 0), (70, 170, 0)])
    # The shared edge from vertex 2 to 3 is invisible in both faces: a
    # negative index at the vertex that starts it.
    faces = [v for v in face.vertices if v.is_face_record]
    faces[0].dxf.vtx1 = -abs(faces[0].dxf.vtx1)
    faces[1].dxf.vtx3 = -abs(faces[1].dxf.vtx3)


def write(version, name, fmt="asc"):
    doc = ezdxf.new(version)
    doc.layers.add("ROUND", color=1)
    doc.layers.add("PATHS", color=5)
    doc.header["$EXTMIN"] = (-10.0, -10.0, 0.0)
    doc.header["$EXTMAX"] = (210.0, 180.0, 0.0)
    msp = doc.modelspace()
    modern = version != "R12"
    add_round_kinds(msp, modern)
    add_polylines(msp, modern)
    add_spline_kinds(msp, modern)
    add_meshes(msp)
    doc.saveas(name, fmt=fmt)


write("R12", "curves_ac1009.dxf")
write("R2000", "curves_ac1015.dxf")
write("R2000", "curves_ac1015_bin.dxf", fmt="bin")
write("R2018", "curves_ac1032.dxf")
