#!/usr/bin/python3
# Writes the segment accessors' fixture with ezdxf (Debian's python3-ezdxf):
# regenerate with `/usr/bin/python3 write_segments_fixture.py` in this
# folder. A release 2000 drawing with ARCs read by the arc reader and
# handed out through the arc accessor: a plain one and one of a drawing
# offset from the origin.
import ezdxf

doc = ezdxf.new("R2000")
msp = doc.modelspace()
msp.add_arc((1, 2), 3, 10, 100)
msp.add_arc((-4, 5, 0), 0.5, 270, 45)
msp.add_arc((0, 0), 2, 0, 180, dxfattribs={"extrusion": (0, 0, -1)})
doc.saveas("segments_arcs_ac1015.dxf")
