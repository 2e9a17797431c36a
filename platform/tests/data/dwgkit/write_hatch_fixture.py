# Writes hatch_paths_ac1015.dxf and hatch_paths_ac1024.dxf: hatches with
# polyline paths (with and without bulges), edge paths of every edge type
# counterclockwise and clockwise, pattern lines and seed points, for the
# kit's hatch run. Release 2010 (AC1024) adds fit data to spline edges.
# Regenerate from this folder with Debian's
#   /usr/bin/python3 write_hatch_fixture.py
# (python3-ezdxf 0.18.1). Each hatch is on its own layer, in this order.
import ezdxf


def write(release, name):
    doc = ezdxf.new(release)
    msp = doc.modelspace()

    h = msp.add_hatch(color=1, dxfattribs={"layer": "POLY_BULGE"})
    h.paths.add_polyline_path([(0, 0, 0), (10, 0, 0.5), (10, 10, 0), (0, 10, -0.25)],
                              is_closed=True, flags=1)
    h.paths.add_polyline_path([(2, 2), (4, 2), (4, 4)], is_closed=True, flags=0)
    h.set_seed_points([(1, 1), (5, 5)])

    h = msp.add_hatch(color=2, dxfattribs={"layer": "EDGES"})
    h.set_pattern_fill("ANSI31", scale=2.0, angle=30)
    p = h.paths.add_edge_path(flags=1)
    p.add_line((0, 0), (10, 0))
    p.add_arc((10, 5), 5, 270, 90, ccw=True)
    p.add_ellipse((5, 10), (5, 0), 0.5, 0, 180, ccw=True)
    p.add_line((0, 10), (0, 0))
    q = h.paths.add_edge_path(flags=0)
    q.add_arc((5, 5), 1, 30, 90, ccw=False)
    q.add_ellipse((5, 5), (0, 2), 0.25, 10, 20, ccw=False)
    s = h.paths.add_edge_path(flags=0)
    s.add_spline(control_points=[(1, 1), (2, 3), (3, 1), (4, 3)],
                 knot_values=[0, 0, 0, 0, 1, 1, 1, 1], degree=3,
                 fit_points=[(1, 1), (4, 3)] if release >= "AC1024" else None)
    s.add_spline(control_points=[(4, 3), (3, 4), (1, 1)], knot_values=[0, 0, 0, 1, 1, 1],
                 weights=[1, 0.5, 1], degree=2)
    doc.saveas(name)


write("R2000", "hatch_paths_ac1015.dxf")
write("R2010", "hatch_paths_ac1024.dxf")
