# Writes inserts_ac1015.dxf: inserts whose values test the import's INSERT
# reader (a block with a base point, scales, rotation, a mirrored insert,
# an array, a huge scale, a BYBLOCK colour, an empty block with and without
# attributes, an insert of a paper-space layout block, a block the block
# map names). Run with Debian's /usr/bin/python3 (python3-ezdxf 0.18.1).
import ezdxf

doc = ezdxf.new("R2000", setup=False)
msp = doc.modelspace()
door = doc.blocks.new("Door", base_point=(5.0, 6.0, 0.0))
door.add_line((5, 6), (6, 6))
doc.blocks.new("Empty")
valve = doc.blocks.new("Valve")
valve.add_circle((0, 0), 1.0)
msp.add_blockref("Door", (10, 20), dxfattribs={"xscale": 2, "yscale": 3, "zscale": 4,
                                               "rotation": 30})
msp.add_blockref("Door", (1, 2), dxfattribs={"xscale": -1})
array = msp.add_blockref("Door", (0, 0), dxfattribs={"color": 0})
array.dxf.column_count = 3
array.dxf.row_count = 2
array.dxf.column_spacing = 4.0
array.dxf.row_spacing = 5.0
msp.add_blockref("Door", (0, 0), dxfattribs={"xscale": 1e30, "yscale": 1e30, "zscale": 2})
msp.add_blockref("Empty", (0, 0))
with_attribs = msp.add_blockref("Empty", (0, 0))
with_attribs.add_attrib("TAG", "value", (0, 0))
msp.add_blockref("*Paper_Space", (0, 0))
msp.add_blockref("Valve", (7, 8))
doc.saveas("inserts_ac1015.dxf")
