# Writes block_table_ac1015.dxf: blocks whose names test the import's block
# table (a dot, a device name, two names with one part name, tildes, an
# anonymous block, a dimension block), one with a base point, an external
# reference, and an insert of each. Run with Debian's /usr/bin/python3
# (python3-ezdxf 0.18.1).
import ezdxf

doc = ezdxf.new("R2000", setup=False)
msp = doc.modelspace()
door = doc.blocks.new("Door", base_point=(5.0, 6.0, 7.0))
door.add_line((0, 0), (1, 0))
for name in ("A.B", "con", "A B", "WIN~DOW~2"):
    block = doc.blocks.new(name)
    block.add_line((0, 0), (0, 1))
anonymous = doc.blocks.new_anonymous_block("U")
anonymous.add_circle((0, 0), 1.0)
dimension = doc.blocks.new_anonymous_block("D")
dimension.add_line((0, 0), (2, 2))
doc.add_xref_def("parts\\a", "AREF")
for name in ("Door", "A.B", "con", "A B", "WIN~DOW~2", anonymous.name, "AREF"):
    msp.add_blockref(name, (10, 20))
doc.saveas("block_table_ac1015.dxf")
