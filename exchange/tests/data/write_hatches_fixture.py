# Writes hatches_ac1015.dxf: hatches for the import's hatch reader, in this
# order in model space, each on a layer named after what it shows:
#   SOLID_ISLAND    solid, polyline paths: a 100 x 100 square, a hole 40..60
#   PATTERN_EDGES   ANSI31 at 30 degrees, an edge path of lines and a ccw
#                   arc, with a square hole of lines stored out of order
#   UNMAPPED_1/2    two hatches of the pattern YVNOPAT, which dxf.ini lacks
#   COMMA           pattern "ANSI31,YV" at 200 degrees
#   BULGES          solid, a polyline path with bulges 0.005 and 0.5
#   CW_ARC          solid, a line and a clockwise arc from 30 to 90 degrees
#   TEXT_BOX        ANSI31 with a text-box path and a square path
#   CURVES          solid, an ellipse arc and a spline closed by a line
#   BAD_EDGE        (written by hand below) a line edge, an edge of type 9
# then an OLE2FRAME from (200, 0) to (240, 30) on layer OLE.
# Regenerate from this folder with Debian's
#   /usr/bin/python3 write_hatches_fixture.py
# (python3-ezdxf 0.18.1).
import ezdxf


def square(x0, y0, size):
    return [(x0, y0), (x0 + size, y0), (x0 + size, y0 + size), (x0, y0 + size)]


doc = ezdxf.new("R2000")
msp = doc.modelspace()

h = msp.add_hatch(color=1, dxfattribs={"layer": "SOLID_ISLAND"})
h.paths.add_polyline_path(square(0, 0, 100), is_closed=True, flags=1)
h.paths.add_polyline_path(square(40, 40, 20), is_closed=True, flags=0)

h = msp.add_hatch(color=2, dxfattribs={"layer": "PATTERN_EDGES"})
h.set_pattern_fill("ANSI31", scale=1.0, angle=30)
p = h.paths.add_edge_path(flags=1)
p.add_line((200, 0), (300, 0))
p.add_arc((300, 50), 50, 270, 90, ccw=True)
p.add_line((300, 100), (200, 100))
p.add_line((200, 100), (200, 0))
q = h.paths.add_edge_path(flags=0)
q.add_line((220, 20), (240, 20))   # bottom
q.add_line((240, 40), (220, 40))   # top
q.add_line((220, 40), (220, 20))   # left
q.add_line((240, 20), (240, 40))   # right

for name in ("UNMAPPED_1", "UNMAPPED_2"):
    h = msp.add_hatch(color=3, dxfattribs={"layer": name})
    h.set_pattern_fill("YVNOPAT", scale=1.0)
    h.paths.add_polyline_path(square(400, 0, 10), is_closed=True, flags=1)

h = msp.add_hatch(color=4, dxfattribs={"layer": "COMMA"})
h.set_pattern_fill("ANSI31", scale=1.0, angle=200)
h.dxf.pattern_name = "ANSI31,YV"
h.paths.add_polyline_path(square(500, 0, 10), is_closed=True, flags=1)

h = msp.add_hatch(color=5, dxfattribs={"layer": "BULGES"})
h.paths.add_polyline_path([(600, 0, 0.005), (610, 0, 0.5), (610, 10, 0), (600, 10, 0)],
                          is_closed=True, flags=1)

h = msp.add_hatch(color=6, dxfattribs={"layer": "CW_ARC"})
p = h.paths.add_edge_path(flags=1)
p.add_line((700, 10), (700 + 8.660254037844387, 5.0))
p.add_arc((700, 0), 10, 30, 90, ccw=False)

h = msp.add_hatch(color=1, dxfattribs={"layer": "TEXT_BOX"})
h.set_pattern_fill("ANSI31", scale=1.0)
h.paths.add_polyline_path(square(800, 0, 5), is_closed=True, flags=8)
h.paths.add_polyline_path(square(800, 0, 20), is_closed=True, flags=1)

h = msp.add_hatch(color=2, dxfattribs={"layer": "CURVES"})
p = h.paths.add_edge_path(flags=1)
p.add_ellipse((900, 0), (20, 0), 0.5, 0, 180, ccw=True)
p.add_line((880, 0), (890, -10))
p.add_spline(control_points=[(890, -10), (900, -20), (910, -10), (920, 0)],
             knot_values=[0, 0, 0, 0, 1, 1, 1, 1], degree=3)

doc.saveas("hatches_ac1015.dxf")

# A hatch whose second edge has a type no file should hold: written into
# the entity section by hand, after the others.
bad = """  0
HATCH
  5
FF0
330
%(owner)s
100
AcDbEntity
  8
BAD_EDGE
100
AcDbHatch
 10
0.0
 20
0.0
 30
0.0
210
0.0
220
0.0
230
1.0
  2
SOLID
 70
1
 71
0
 91
1
 92
1
 93
3
 72
1
 10
1000.0
 20
0.0
 11
1010.0
 21
0.0
 72
1
 10
1010.0
 20
0.0
 11
1010.0
 21
10.0
 72
9
 10
1010.0
 20
10.0
 97
0
 75
0
 76
1
 98
0
  0
OLE2FRAME
  5
FF1
330
%(owner)s
100
AcDbEntity
  8
OLE
100
AcDbOle2Frame
 70
2
  3
Paintbrush Picture
 10
200.0
 20
30.0
 30
0.0
 11
240.0
 21
0.0
 31
0.0
 71
2
 72
0
 90
0
"""
bad = bad % {"owner": msp.layout_key}
text = open("hatches_ac1015.dxf").read()
marker = "  0\nENDSEC\n  0\nSECTION\n  2\nOBJECTS"
assert marker in text
text = text.replace(marker, bad + marker, 1)
open("hatches_ac1015.dxf", "w").write(text)
