"""Writes DXF drawings of every release ezdxf saves, ASCII and binary, into
the folder given, each with a listing of what was put in (NAME.txt beside
NAME.dxf), in Windows-1252 as the kit gives its texts."""
import sys

import ezdxf

RELEASES = ["AC1009", "AC1015", "AC1018", "AC1021", "AC1024", "AC1027", "AC1032"]
# A text with characters of Windows-1252 and one (Greek omega) outside it.
WORDS = "Gr\u00fc\u00dfe \u20ac5 \u03a9"


def cp1252(text, release="AC1032"):
    """The text as the kit gives it: ezdxf writes files before AC1021 in the
    code page itself, with lower-case escapes; the kit turns UTF-8 files into
    the code page with upper-case ones."""
    escape = "\\U+%04x" if release < "AC1021" else "\\U+%04X"
    out = ""
    for ch in text:
        try:
            ch.encode("cp1252")
            out += ch
        except UnicodeEncodeError:
            out += escape % ord(ch)
    return out


def num(v):
    return "%.6f" % float(v)


def pt(p):
    return " ".join(num(c) for c in (list(p) + [0, 0, 0])[:3])


def values(e, release):
    kind = e.dxftype()
    d = e.dxf
    if kind == "POINT":
        return pt(d.location)
    if kind == "LINE":
        return pt(d.start) + " " + pt(d.end)
    if kind == "CIRCLE":
        return pt(d.center) + " " + num(d.radius)
    if kind == "ARC":
        return " ".join([pt(d.center), num(d.radius), num(d.start_angle), num(d.end_angle)])
    if kind == "3DFACE":
        return " ".join([pt(d.vtx0), pt(d.vtx1), pt(d.vtx2), pt(d.vtx3), str(d.invisible)])
    if kind in ("SOLID", "TRACE"):
        return " ".join([pt(d.vtx0), pt(d.vtx1), pt(d.vtx2), pt(d.vtx3)])
    if kind == "TEXT":
        return " ".join([pt(d.insert), num(d.height), cp1252(d.text, release)])
    return ""


def fill(doc, release):
    doc.appids.new("YORVANE")
    doc.linetypes.add("DASHED1", pattern=[0.6, 0.5, -0.1], description="Dashed __ __")
    doc.layers.add("WALLS", color=3, linetype="DASHED1")
    doc.layers.add("Ebene " + WORDS, color=5)
    doc.layers.add("PAPER", color=1)
    blk = doc.blocks.new("BOX", base_point=(1, 2, 0))
    blk.add_line((0, 0), (4, 0), dxfattribs={"layer": "WALLS"})
    blk.add_circle((2, 2), 1.5, dxfattribs={"color": 2})
    msp = doc.modelspace()
    msp.add_point((1.5, 2.5, 3.5), dxfattribs={"layer": "WALLS"})
    line = msp.add_line((0, 0, 0), (10, 5, 1), dxfattribs={"color": 4})
    line.set_xdata("YORVANE", [(1000, "tag"), (1070, 5)])
    msp.add_circle((3, 4), 2.25)
    msp.add_arc((5, 5), 3, 10, 170, dxfattribs={"layer": "Ebene " + WORDS})
    msp.add_3dface([(0, 0, 0), (1, 0, 0), (1, 1, 1), (0, 1, 1)], dxfattribs={"invisible": 5})
    msp.add_solid([(0, 0), (2, 0), (0, 2), (2, 2)])
    msp.add_trace([(5, 0), (7, 0), (5, 1), (7, 1)])
    msp.add_text(WORDS, dxfattribs={"insert": (1, 1), "height": 0.5})
    msp.add_blockref("BOX", (20, 20))
    psp = doc.layout("Layout1")
    psp.add_line((1, 1), (2, 2), dxfattribs={"layer": "PAPER"})
    psp.add_circle((5, 5), 1)


def listing(doc):
    lines = ["ACADVER\t" + doc.dxfversion]
    for layer in doc.layers:
        lines.append("\t".join(["LAYER", cp1252(layer.dxf.name, doc.dxfversion), str(layer.color), layer.dxf.linetype]))
    for lt in doc.linetypes:
        if lt.dxf.name.upper() not in ("BYBLOCK", "BYLAYER", "CONTINUOUS"):
            lines.append("\t".join(["LTYPE", lt.dxf.name, lt.dxf.description]))
    spaces = [("*MODEL", doc.modelspace()), ("*PAPER", doc.layout("Layout1"))]
    for blk in doc.blocks:
        if blk.name.startswith("*"):
            continue
        lines.append("\t".join(["BLOCK", blk.name, pt(blk.block.dxf.base_point)]))
        spaces.append((blk.name, blk))
    for owner, space in spaces:
        for e in space:
            xdata = ""
            if e.has_xdata("YORVANE"):
                xdata = " ".join(str(v) for _, v in e.get_xdata("YORVANE"))
            lines.append("\t".join(["ENT", owner, e.dxftype(), cp1252(e.dxf.layer, doc.dxfversion), str(e.dxf.color),
                                    values(e, doc.dxfversion), xdata]))
    return "\n".join(lines) + "\n"


def main(folder):
    for release in RELEASES:
        doc = ezdxf.new(release)
        fill(doc, release)
        text = listing(doc)
        for fmt in ("asc", "bin"):
            name = "%s/%s_%s" % (folder, release, fmt)
            doc.saveas(name + ".dxf", fmt=fmt)
            with open(name + ".txt", "w", encoding="cp1252", newline="\n") as out:
                out.write(text)


if __name__ == "__main__":
    main(sys.argv[1])
