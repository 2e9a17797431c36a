"""Writes the drawing of the DXF import benchmark with ezdxf (Debian's
python3-ezdxf, run by /usr/bin/python3): a release 2000 DXF of COUNT
entities on 20 layers, at places a fixed seed draws from a 10,000-unit
square. Of every twenty entities nine are LINEs, two POINTs and two
3DFACEs; a quarter are curves: a CIRCLE, an ARC, two LWPOLYLINEs of four
vertices with bulges and a SPLINE of five control points; a tenth are
texts: a TEXT with the degree, plus-minus and diameter codes and an MTEXT
of two paragraphs with height, underline and font groups and a stacked
fraction, each in one of three styles in turn (a stroke font, a bold
TrueType face, a font no mapping names).

Given BLOCKS and INSERTS, the drawing also holds BLOCKS block definitions
(a LINE, a CIRCLE, an LWPOLYLINE and a TEXT each, about their base
point), and after the entities above INSERTS INSERTs of each block at
places, scales and angles a second seed draws; every tenth INSERT of a
block is an array of two columns and two rows.

    write_import_drawing.py FILE COUNT [BLOCKS INSERTS]
"""
import random
import sys

import ezdxf

LAYERS = 20
# The kind of each entity by its place in a run of twenty.
KINDS = ["LINE"] * 9 + ["POINT"] * 2 + ["3DFACE"] * 2 + ["CIRCLE", "ARC"] + ["LWPOLYLINE"] * 2 + [
    "SPLINE", "TEXT", "MTEXT"]
STYLES = ["ROMANS", "BOLDFACE", "ODDFONT"]
MTEXT = ("{\\H1.5x;Part %d} \\Lnote\\l of \\S1/2; inch\\P"
         "{\\fArial|b1|i0;45%%%%d} %%%%p0.1 text that breaks in its box")


def add_styles(doc):
    doc.styles.new("ROMANS", dxfattribs={"font": "romans.shx"})
    bold = doc.styles.new("BOLDFACE", dxfattribs={"font": "arial.ttf"})
    bold.set_extended_font_data("Arial", bold=True)
    doc.styles.new("ODDFONT", dxfattribs={"font": "kurrent.shx"})


def add_text(msp, kind, draw, x, y, attribs, style):
    attribs = dict(attribs, style=style)
    if kind == "TEXT":
        attribs.update(height=draw.uniform(1, 10), rotation=draw.uniform(0, 360))
        msp.add_text("T %d %%%%d %%%%p0.5 %%%%c8" % draw.randrange(1000), dxfattribs=attribs) \
            .dxf.insert = (x, y)
    else:
        attribs.update(char_height=draw.uniform(1, 10), width=draw.uniform(20, 80))
        msp.add_mtext(MTEXT % draw.randrange(1000), dxfattribs=attribs).dxf.insert = (x, y)


def add_entity(msp, kind, draw, x, y, attribs, style):
    if kind == "LINE":
        end = (x + draw.uniform(-50, 50), y + draw.uniform(-50, 50), 0)
        msp.add_line((x, y, 0), end, dxfattribs=attribs)
    elif kind == "POINT":
        msp.add_point((x, y, 0), dxfattribs=attribs)
    elif kind == "3DFACE":
        corners = [(x, y, 0), (x + 10, y, 0), (x + 10, y + 10, 5), (x, y + 10, 5)]
        msp.add_3dface(corners, dxfattribs=attribs)
    elif kind == "CIRCLE":
        msp.add_circle((x, y), draw.uniform(1, 50), dxfattribs=attribs)
    elif kind == "ARC":
        start = draw.uniform(0, 360)
        msp.add_arc((x, y), draw.uniform(1, 50), start, start + draw.uniform(10, 350),
                    dxfattribs=attribs)
    elif kind == "LWPOLYLINE":
        points = [(x + 10 * i, y + draw.uniform(-20, 20), 0, 0, draw.uniform(-1, 1))
                  for i in range(4)]
        msp.add_lwpolyline(points, format="xyseb", dxfattribs=attribs)
    elif kind == "SPLINE":
        controls = [(x + 10 * i, y + draw.uniform(-20, 20)) for i in range(5)]
        msp.add_open_spline(controls, degree=3, dxfattribs=attribs)
    else:
        add_text(msp, kind, draw, x, y, attribs, style)


def add_blocks(doc, msp, blocks, inserts):
    draw = random.Random(160)
    for b in range(blocks):
        name = "BLOCK%02d" % b
        block = doc.blocks.new(name, base_point=(5, 5))
        block.add_line((0, 0), (10, 10))
        block.add_circle((5, 5), 4)
        block.add_lwpolyline([(0, 0, 0, 0, 0.5), (10, 0, 0, 0, 0), (10, 10, 0, 0, 0)],
                             format="xyseb")
        block.add_text("B%d" % b, dxfattribs={"height": 2}).dxf.insert = (1, 1)
    for b in range(blocks):
        name = "BLOCK%02d" % b
        for i in range(inserts):
            attribs = {"layer": "LAYER%02d" % (i % LAYERS),
                       "xscale": draw.uniform(0.5, 2), "yscale": draw.uniform(0.5, 2),
                       "rotation": draw.uniform(0, 360)}
            insert = msp.add_blockref(name, (draw.uniform(0, 10000), draw.uniform(0, 10000)),
                                      dxfattribs=attribs)
            if i % 10 == 0:
                insert.dxf.column_count = 2
                insert.dxf.row_count = 2
                insert.dxf.column_spacing = 20
                insert.dxf.row_spacing = 15


def add_hatches(msp, count, draw):
    """count hatches, each with an island: even ones solid fills of
    polyline paths, odd ones ANSI31 patterns of an edge path (lines and an
    arc) around a round polyline island."""
    for i in range(count):
        x, y = draw.uniform(0, 10000), draw.uniform(0, 10000)
        s = draw.uniform(20, 60)
        h = msp.add_hatch(color=i % 7 + 1, dxfattribs={"layer": "LAYER%02d" % (i % LAYERS)})
        if i % 2 == 0:
            h.paths.add_polyline_path([(x, y), (x + s, y), (x + s, y + s), (x, y + s)],
                                      is_closed=True, flags=1)
            h.paths.add_polyline_path([(x + s / 4, y + s / 4), (x + s / 2, y + s / 4),
                                       (x + s / 2, y + s / 2)], is_closed=True, flags=0)
        else:
            h.set_pattern_fill("ANSI31", scale=1.0, angle=draw.uniform(0, 90))
            p = h.paths.add_edge_path(flags=1)
            p.add_line((x, y), (x + s, y))
            p.add_arc((x + s, y + s / 2), s / 2, 270, 90, ccw=True)
            p.add_line((x + s, y + s), (x, y + s))
            p.add_line((x, y + s), (x, y))
            c = (x + s / 2, y + s / 2)
            h.paths.add_polyline_path([(c[0] - s / 8, c[1], 1), (c[0] + s / 8, c[1], 1)],
                                      is_closed=True, flags=0)


def main():
    path, count = sys.argv[1], int(sys.argv[2])
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    add_styles(doc)
    for i in range(LAYERS):
        doc.layers.add("LAYER%02d" % i, color=i % 7 + 1)
    draw = random.Random(83)
    for i in range(count):
        attribs = {"layer": "LAYER%02d" % (i % LAYERS)}
        x, y = draw.uniform(0, 10000), draw.uniform(0, 10000)
        style = STYLES[i // len(KINDS) % len(STYLES)]
        add_entity(msp, KINDS[i % len(KINDS)], draw, x, y, attribs, style)
    if len(sys.argv) > 5:
        add_hatches(msp, int(sys.argv[5]), draw)
    if len(sys.argv) > 4:
        add_blocks(doc, msp, int(sys.argv[3]), int(sys.argv[4]))
    doc.saveas(path)


if __name__ == "__main__":
    main()
