"""Lists what a drawing of dimensions, leaders, tolerance frames and layouts
holds as ezdxf reads it, for a look at what a fixture was meant to hold.

    list_annotation_layouts.py FILE

One line per model-space entity (its type and layer; a DIMENSION with its
kind, its block and its style), then each layout in tab order with its
entities; a VIEWPORT with its number, centre, size, view centre, view
height, flags, frozen layers and the handle and type of its clipping
entity.
"""
import sys

import ezdxf

DIMENSION_KINDS = ["rotated", "aligned", "angular", "diameter", "radius", "angular 3-point",
                   "ordinate"]


def entity_line(e):
    line = "%s\t%s" % (e.dxftype(), e.dxf.layer)
    if e.dxftype() == "DIMENSION":
        line += "\t%s\t%s\t%s" % (DIMENSION_KINDS[e.dxf.dimtype & 7], e.dxf.geometry,
                                  e.dxf.dimstyle)
    elif e.dxftype() == "LEADER":
        line += "\tarrow %d\t%d vertices" % (e.dxf.has_arrowhead, len(e.vertices))
    elif e.dxftype() == "TOLERANCE":
        line += "\t%s" % e.dxf.content
    elif e.dxftype() == "TEXT":
        line += "\t%s" % e.dxf.text
    return line


def viewport_line(doc, e):
    clip = e.dxf.get("clipping_boundary_handle", "0")
    clipper = doc.entitydb.get(clip) if clip != "0" else None
    return "VIEWPORT\t%s\t%d\t(%g %g)\t%g x %g\t(%g %g)\t%g\tflags %d\tfrozen %s\tclip %s" % (
        e.dxf.layer, e.dxf.id, e.dxf.center.x, e.dxf.center.y, e.dxf.width, e.dxf.height,
        e.dxf.view_center_point.x, e.dxf.view_center_point.y, e.dxf.view_height, e.dxf.flags,
        ",".join(e.frozen_layers) or "-", clipper.dxftype() if clipper else "-")


def main(path):
    doc = ezdxf.readfile(path)
    print("MODEL")
    for e in doc.modelspace():
        print("  " + entity_line(e))
    for name in doc.layout_names_in_taborder():
        if name == "Model":
            continue
        layout = doc.layouts.get(name)
        print("LAYOUT\t%s\ttab %d" % (name, layout.dxf_layout.dxf.taborder))
        for e in layout:
            print("  " + (viewport_line(doc, e) if e.dxftype() == "VIEWPORT" else entity_line(e)))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: list_annotation_layouts.py FILE")
    main(sys.argv[1])
