"""Lists the model-space INSERTs of DXF drawings as ezdxf reads them, for
the comparison with the values the import's INSERT reader hands on.

    list_inserts.py OUTPUT FILE...

Each drawing gives "FILE <tab> path" and one line per INSERT, in file order:

    I <tab> BLOCK <tab> x y z xscale yscale zscale rotation columns rows

Inserts the import leaves out by its defaults are left out here too:
invisible ones (group 60) and those on frozen layers.
"""
import sys

from ezdxf_walk import model_inserts, read


def listing(path):
    doc = read(path)
    out = ["FILE\t%s\n" % path]
    for e in model_inserts(doc):
        p = e.dxf.insert
        out.append("I\t%s\t%r %r %r %r %r %r %r %d %d\n" % (
            e.dxf.name.upper(), p.x, p.y, p.z, e.dxf.xscale, e.dxf.yscale, e.dxf.zscale,
            e.dxf.rotation, e.dxf.column_count, e.dxf.row_count))
    return "".join(out)


with open(sys.argv[1], "w") as out:
    for path in sys.argv[2:]:
        out.write(listing(path))
