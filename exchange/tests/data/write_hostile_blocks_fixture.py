# Writes three hostile block drawings: a block that inserts itself
# (self_insert_ac1015.dxf), an insert asking for 2,000 array cells
# (array_cells_ac1015.dxf) and a block with a 300-character name
# (long_block_name_ac1015.dxf). Run with Debian's /usr/bin/python3
# (python3-ezdxf 0.18.1).
import ezdxf


def drawing():
    doc = ezdxf.new("R2000", setup=False)
    return doc, doc.modelspace()


doc, msp = drawing()
loop = doc.blocks.new("LOOP")
loop.add_line((0, 0), (1, 0))
loop.add_blockref("LOOP", (2, 0))
msp.add_blockref("LOOP", (0, 0))
doc.saveas("self_insert_ac1015.dxf")

doc, msp = drawing()
dot = doc.blocks.new("DOT")
dot.add_line((0, 0), (0.5, 0))
cells = msp.add_blockref("DOT", (0, 0))
cells.dxf.column_count = 100
cells.dxf.row_count = 20
cells.dxf.column_spacing = 1
cells.dxf.row_spacing = 1
doc.saveas("array_cells_ac1015.dxf")

doc, msp = drawing()
name = "L" * 300
long = doc.blocks.new(name)
long.add_line((0, 0), (3, 0))
msp.add_blockref(name, (5, 5))
doc.saveas("long_block_name_ac1015.dxf")
