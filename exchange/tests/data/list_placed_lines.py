"""Lists the lines each model-space INSERT of DXF drawings places, as
ezdxf's virtual_entities() gives them, for the comparison with the lines
the import's reference symbols show.

    list_placed_lines.py OUTPUT FILE...

Each drawing gives "FILE <tab> path"; each INSERT, in file order, a line
"I <tab> BLOCK" and then one line per LINE it places (one level: a nested
INSERT stays an insert, as it stays a reference symbol in the part file):

    L <tab> x1 y1 z1 x2 y2 z2

Inserts the import leaves out by its defaults are left out here too:
invisible ones (group 60) and those on frozen layers.
"""
import sys

from ezdxf_walk import model_inserts, read


def listing(path):
    doc = read(path)
    out = ["FILE\t%s\n" % path]
    for e in model_inserts(doc):
        out.append("I\t%s\n" % e.dxf.name.upper())
        for v in e.virtual_entities():
            if v.dxftype() != "LINE":
                continue
            a, b = v.dxf.start, v.dxf.end
            out.append("L\t%r %r %r %r %r %r\n" % (a.x, a.y, a.z, b.x, b.y, b.z))
    return "".join(out)


with open(sys.argv[1], "w") as out:
    for path in sys.argv[2:]:
        out.write(listing(path))
