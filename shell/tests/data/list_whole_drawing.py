"""Lists every entity of a DXF drawing (ASCII or binary) as ezdxf reads it,
with what the whole-drawing export tests compare by kind:

    list_whole_drawing.py OUTPUT FILE

One line an entity, in model space ("*MODEL"), paper space ("*PAPER") and
every block (the anonymous blocks of dimensions "*D1", "*D2" ... all named
"*D"):

    E <tab> owner <tab> kind <tab> layer <tab> detail

where detail is, by kind:
    TEXT       the text style
    INSERT     the block name and the number of ATTRIBs that follow it
    HATCH      "solid" or "pattern", then the kind of each boundary path
               ("polyline" or "edges:N" with N edges)
    DIMENSION  the dimension type (0 rotated, 1 aligned, 2 angular, 3
               diameter, 4 radius, 5 three-point angular) and the style
    others     nothing
and one line a text style and a dimension style:

    STYLE <tab> name          DIMSTYLE <tab> name
"""
import sys

import ezdxf


def owner_of(name):
    upper = name.upper()
    if upper in ("*MODEL_SPACE", "$MODEL_SPACE"):
        return "*MODEL"
    if upper.startswith("*PAPER_SPACE") or upper.startswith("$PAPER_SPACE"):
        return "*PAPER"
    if upper.startswith("*D"):
        return "*D"
    return name


def hatch_detail(e):
    kinds = []
    for path in e.paths:
        if path.type == ezdxf.entities.BoundaryPathType.POLYLINE:
            kinds.append("polyline")
        else:
            kinds.append("edges:%d" % len(path.edges))
    return " ".join(["solid" if e.dxf.solid_fill else "pattern"] + kinds)


def detail(e):
    kind = e.dxftype()
    if kind == "TEXT":
        return e.dxf.get("style", "STANDARD")
    if kind == "INSERT":
        return "%s %d" % (e.dxf.name, len(e.attribs))
    if kind == "HATCH":
        return hatch_detail(e)
    if kind == "DIMENSION":
        return "%d %s" % (e.dxf.get("dimtype", 0) & 7, e.dxf.get("dimstyle", "STANDARD"))
    return ""


def main(out, path):
    doc = ezdxf.readfile(path)
    lines = []
    for style in doc.styles:
        lines.append("STYLE\t%s\n" % style.dxf.name)
    for style in doc.dimstyles:
        lines.append("DIMSTYLE\t%s\n" % style.dxf.name)
    for block in doc.blocks:
        owner = owner_of(block.name)
        for e in block:
            lines.append("E\t%s\t%s\t%s\t%s\n" % (owner, e.dxftype(), e.dxf.layer, detail(e)))
    with open(out, "w", encoding="utf-8") as f:
        f.writelines(lines)


main(sys.argv[1], sys.argv[2])
