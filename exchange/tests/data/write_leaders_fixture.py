#!/usr/bin/python3
# Writes the drawings of the leader and tolerance-frame tests.
#   leaders_ac1015.dxf  LEADERs of the dimension style "LEAD" (arrow size
#       2, scale 1.5: arrows 3 long), each 100 units right of the one before,
#       starting at (100 k, 0):
#       k 0 straight, three vertices;  k 1 a spline path of four vertices;
#       k 2 a first segment 5 long (shorter than twice the arrow);
#       k 3 style "BLOCKARROW", whose leader arrow is the block "MYARROW";
#       k 4 a hook line (horizontal direction 1, 0);  k 5 60 vertices;
#       k 6 without an arrowhead flag
#   tolerances_ac1015.dxf  TOLERANCEs of the style "TOL" (text height 1,
#       line colour 1, text colour 3, text style "FRAMES" on simplex):
#       CELLS at (0, 0): a GDT symbol, a value and two datums;
#       COMPOSITE at (0, 50): two lines that share their first cell;
#       EMPTY at (0, 100): a line that begins with a separator and has two
#           separators in a row between its two texts;
#       MIRRORED at (0, 150), seen from below (extrusion 0, 0, -1)
#   leaders_frames_ac1015.dxf  both: the leaders, and below them the frames
#       four times as large (style scale 4, from (0, -300) on)
#   leaders_hostile_ac1015.dxf  what no drawing program writes: LEADERs of
#       two equal vertices, 20,000 vertices, coordinates of 1e300 with a
#       hook line (ezdxf writes no leader of fewer than two vertices); TOLERANCEs of an empty text, a lone
#       "{", a font switch without its symbol, separators alone, ten lines
#       and 5,000 characters, and of a zero direction
# Regenerate in this folder with Debian's python3-ezdxf (0.18.1):
#   cd exchange/tests/data && /usr/bin/python3 write_leaders_fixture.py
import ezdxf
from ezdxf.entities.leader import Leader

_export_leader = Leader.export_entity


def export_every_group(self, tagwriter):
    # Every group of the leader written, defaults too, as the drawing
    # programs write them (ezdxf leaves out those equal to its defaults,
    # among them the hook-line flag 1).
    kept = tagwriter.force_optional
    tagwriter.force_optional = True
    _export_leader(self, tagwriter)
    tagwriter.force_optional = kept


Leader.export_entity = export_every_group


def leaders(doc):
    lead = doc.dimstyles.new("LEAD")
    lead.dxf.dimasz = 2.0
    lead.dxf.dimscale = 1.5
    arrow = doc.blocks.new("MYARROW")
    arrow.add_line((0, 0), (-1, 0.3))
    arrow.add_line((0, 0), (-1, -0.3))
    blockarrow = doc.dimstyles.new("BLOCKARROW")
    blockarrow.dxf.dimasz = 2.0
    blockarrow.dxf.dimscale = 1.5
    blockarrow.set_arrows(ldrblk="MYARROW")
    msp = doc.modelspace()

    def at(k, points):
        return [(100 * k + x, y) for x, y in points]

    def add(k, points, style="LEAD", **attribs):
        msp.add_leader(at(k, points), dimstyle=style,
                       dxfattribs={"has_arrowhead": 1, "has_hookline": 0, **attribs})

    add(0, [(0, 0), (20, 10), (40, 10)])
    add(1, [(0, 0), (10, 20), (30, 20), (40, 30)], path_type=1)
    add(2, [(0, 0), (3, 4), (30, 4)])
    add(3, [(0, 0), (20, 10), (40, 10)], style="BLOCKARROW")
    add(4, [(0, 0), (20, 10), (40, 10)], has_hookline=1, horizontal_direction=(1, 0, 0))
    add(5, [(i, (i % 2) * 5) for i in range(60)])
    add(6, [(0, 0), (20, 10), (40, 10)], has_arrowhead=0)


def tolerances(doc, x=0, y=0, scale=1.0):
    doc.styles.new("FRAMES", dxfattribs={"font": "simplex.shx"})
    tol = doc.dimstyles.new("TOL")
    tol.dxf.dimtxt = 1.0
    tol.dxf.dimscale = scale
    tol.dxf.dimclrd = 1
    tol.dxf.dimclrt = 3
    tol.dxf.dimtxsty = "FRAMES"
    msp = doc.modelspace()

    def frame(content, at, extrusion=(0, 0, 1)):
        msp.new_entity("TOLERANCE", dxfattribs={
            "dimstyle": "TOL", "insert": (x + scale * at[0], y + scale * at[1]), "content": content,
            "x_axis_vector": (1, 0, 0), "extrusion": extrusion})

    frame("{\\Fgdt;j}%%v0.5%%vA%%vB", (0, 0))
    frame("{\\Fgdt;j}%%v0.5%%vA^J{\\Fgdt;j}%%v0.1%%vB", (0, 50))
    frame("%%vA%%v%%vB", (0, 100))
    frame("{\\Fgdt;j}%%v0.5", (0, 150), extrusion=(0, 0, -1))


def hostile():
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()

    def leader(points, **attribs):
        msp.add_leader(points, dxfattribs={"has_arrowhead": 1, "has_hookline": 0, **attribs})

    leader([(7, 7), (7, 7)])
    leader([(i % 100, i // 100) for i in range(20000)])
    leader([(1e300, -1e300), (-1e300, 1e300), (0, 0)], has_hookline=1)
    for content in ("", "{", "{\\Fgdt;", "%%v%%v%%v", "^J".join(["A%%vB"] * 10),
                    "x%%v" * 1250):
        msp.new_entity("TOLERANCE", dxfattribs={"insert": (0, 0), "content": content})
    msp.new_entity("TOLERANCE", dxfattribs={"insert": (0, 0), "content": "A%%vB",
                                            "x_axis_vector": (0, 0, 0)})
    doc.saveas("leaders_hostile_ac1015.dxf")


def saved(name, *adds):
    doc = ezdxf.new("R2000")
    for add in adds:
        add(doc)
    doc.saveas(name)


saved("leaders_ac1015.dxf", leaders)
saved("tolerances_ac1015.dxf", tolerances)
# The leaders with the frames below them, for the run test and its picture.
saved("leaders_frames_ac1015.dxf", leaders, lambda doc: tolerances(doc, 0, -300, 4.0))
hostile()
