#!/usr/bin/python3
# Writes the readers' fixtures with ezdxf (Debian's python3-ezdxf, run by
# /usr/bin/python3): a drawing of release 2000 with a block definition, an
# insert, paper-space entities and model-space lines, points and faces on
# layers of several states.
import ezdxf

doc = ezdxf.new("R2000")
doc.layers.add("WALLS", color=3)
doc.layers.add("ICE", color=4).freeze()
doc.layers.add("DARK", color=5).off()
blk = doc.blocks.new(name="DOOR")
blk.add_line((0, 0), (1, 0))
blk.add_circle((0, 0), 1)
msp = doc.modelspace()
msp.add_line((0, 0), (10, 0), dxfattribs={"layer": "WALLS"})
msp.add_point((5, 5), dxfattribs={"layer": "WALLS", "color": 1})
msp.add_line((0, 0), (0, 10), dxfattribs={"layer": "ICE"})
msp.add_line((1, 1), (2, 2), dxfattribs={"layer": "DARK", "lineweight": 35})
msp.add_blockref("DOOR", (3, 3))
msp.add_3dface([(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 0, 0)], dxfattribs={"invisible": 2})
msp.add_solid([(0, 0), (2, 0), (0, 2), (2, 2)], dxfattribs={"extrusion": (0, 0, -1)})
msp.add_lwpolyline([(0, 0), (1, 1), (2, 0)])
psp = doc.layout("Layout1")
psp.add_line((0, 0), (5, 5))
doc.saveas("reader_order_ac1015.dxf")
