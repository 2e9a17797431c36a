"""Reads a DXF file with ezdxf, audits it and prints the audit's counts and
findings, then a listing of the drawing in the form the kit's tests make:
texts in UTF-8 with the drawing's "\\U+XXXX" escapes decoded, reals to six
places."""
import re
import sys

import ezdxf


def text(s):
    return re.sub(r"\\U\+([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)), s)


def num(v):
    return "%.6f" % float(v)


def pt(p):
    return " ".join(num(c) for c in (list(p) + [0, 0, 0])[:3])


def hatch_edge(edge):
    if edge.EDGE_TYPE == "ArcEdge":
        return "A%d@%s" % (edge.ccw, "/".join(num(v) for v in (edge.center[0], edge.center[1], edge.radius,
                                                            edge.start_angle, edge.end_angle)))
    return edge.EDGE_TYPE[0]


def hatch_values(e):
    """Pattern, solid flag, pattern lines and seed points, then per boundary
    path "P" and its vertex count or "E" and its edges ("L" a line, "A" an
    arc: its ccw flag, centre, radius and counter-clockwise angles)."""
    d = e.dxf
    lines = len(e.pattern.lines) if e.pattern else 0
    out = [d.pattern_name, str(d.solid_fill), str(lines), str(len(e.seeds))]
    for path in e.paths:
        if type(path).__name__ == "PolylinePath":
            out.append("P%d" % len(path.vertices))
        else:
            out.append("E" + ",".join(hatch_edge(edge) for edge in path.edges))
    return " ".join(out)


def values(e):
    kind = e.dxftype()
    if kind == "HATCH":
        return hatch_values(e)
    d = e.dxf
    if kind == "POINT":
        return pt(d.location)
    if kind == "LINE":
        return pt(d.start) + " " + pt(d.end)
    if kind == "CIRCLE":
        return pt(d.center) + " " + num(d.radius)
    if kind == "ARC":
        return " ".join([pt(d.center), num(d.radius), num(d.start_angle), num(d.end_angle)])
    if kind == "ELLIPSE":
        return " ".join([pt(d.center), pt(d.major_axis), num(d.ratio)])
    if kind == "LWPOLYLINE":
        first = e.get_points("xyb")[0]
        return "%d %s %s %s" % (len(e), num(first[0]), num(first[1]), num(first[2]))
    if kind == "POLYLINE":
        return "%d" % len(e.vertices)
    if kind == "SPLINE":
        return "%d %d %d" % (d.degree, len(e.control_points), len(e.knots))
    if kind == "TEXT":
        return " ".join([pt(d.insert), num(d.height), text(d.text)])
    if kind == "MTEXT":
        return pt(d.insert) + " " + text(e.text)
    if kind == "INSERT":
        return " ".join([d.name, pt(d.insert)] + [a.dxf.tag + "=" + text(a.dxf.text) for a in e.attribs])
    if kind in ("3DFACE", "SOLID"):
        return " ".join(pt(d.get("vtx%d" % i)) for i in range(4))
    if kind == "VIEWPORT":
        return " ".join([pt(d.center), num(d.width), num(d.height)])
    return ""


def xdata(e):
    if not e.has_xdata("YORVANE"):
        return ""
    out = []
    for code, value in e.get_xdata("YORVANE"):
        if code in (1010, 1011, 1012, 1013):
            value = pt(value)
        elif isinstance(value, float):
            value = num(value)
        elif isinstance(value, str):
            value = text(value)
        out.append("%d:%s" % (code, value))
    return " ".join(out)


def main(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    print("AUDIT\t%d\t%d" % (len(auditor.errors), len(auditor.fixes)))
    for entry in list(auditor.errors) + list(auditor.fixes):
        print("FINDING\t" + str(entry.message))
    print("ACADVER\t" + doc.header.get("$ACADVER", ""))
    for layer in doc.layers:
        print("LAYER\t%s\t%d\t%s" % (text(layer.dxf.name), layer.dxf.color, layer.dxf.linetype))
    spaces = [("*MODEL", doc.modelspace())] + [("*PAPER", doc.layout("Layout1"))]
    for block in doc.blocks:
        if not block.name.startswith("*"):
            print("BLOCK\t%s\t%s" % (block.name, pt(block.block.dxf.base_point)))
            spaces.append((block.name, block))
    for owner, space in spaces:
        for e in space:
            print("ENT\t%s\t%s\t%s\t%d\t%s\t%s" % (owner, e.dxftype(), text(e.dxf.layer), e.dxf.color,
                                                 values(e), xdata(e)))
    for style in doc.dimstyles:
        d = style.dxf
        print("DIMSTYLE\t%s\t%s\t%s\t%s\t%s\t%s\t%s" % (
            d.name, d.get("dimblk", ""), d.get("dimblk2", ""), num(d.get("dimtxt", 0)),
            num(d.get("dimasz", 0)), text(d.get("dimpost", "")), d.get("dimtxsty", "")))
    for owner, space in spaces:
        for e in space:
            if e.dxftype() == "DIMENSION":
                d = e.dxf
                print("DIM\t%s\t%d\t%s\t%s\t%s" % (owner, d.dimtype, d.dimstyle, d.get("geometry", ""),
                                                    num(d.get("actual_measurement", 0))))


main(sys.argv[1])
