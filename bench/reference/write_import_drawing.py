"""Writes the drawing of the DXF import benchmark with ezdxf (Debian's
python3-ezdxf, run by /usr/bin/python3): a release 2000 DXF of COUNT
entities on 20 layers, of every ten eight LINEs, one POINT and one 3DFACE,
at places a fixed seed draws from a 10,000-unit square.

    write_import_drawing.py FILE COUNT
"""
import random
import sys

import ezdxf

LAYERS = 20


def main():
    path, count = sys.argv[1], int(sys.argv[2])
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    for i in range(LAYERS):
        doc.layers.add("LAYER%02d" % i, color=i % 7 + 1)
    draw = random.Random(83)
    for i in range(count):
        attribs = {"layer": "LAYER%02d" % (i % LAYERS)}
        x, y = draw.uniform(0, 10000), draw.uniform(0, 10000)
        kind = i % 10
        if kind < 8:
            end = (x + draw.uniform(-50, 50), y + draw.uniform(-50, 50), 0)
            msp.add_line((x, y, 0), end, dxfattribs=attribs)
        elif kind == 8:
            msp.add_point((x, y, 0), dxfattribs=attribs)
        else:
            corners = [(x, y, 0), (x + 10, y, 0), (x + 10, y + 10, 5), (x, y + 10, 5)]
            msp.add_3dface(corners, dxfattribs=attribs)
    doc.saveas(path)


if __name__ == "__main__":
    main()
