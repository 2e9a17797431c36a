# Writes blocks_ac1015.dxf and blocks_xref_ac1015.dxf beside it: a block
# with attributes inserted three times (once as an array of 3 columns and
# 2 rows), a nested block inside another, a block the tests map to a
# symbol character in dxfblock.ini ("MAPPED"), and an external reference
# to the second drawing. Run with Debian's /usr/bin/python3
# (python3-ezdxf 0.18.1).
import ezdxf

# The referenced drawing: a square and a text.
ref = ezdxf.new("R2000", setup=False)
rmsp = ref.modelspace()
rmsp.add_lwpolyline([(0, 0), (40, 0), (40, 40), (0, 40)], close=True)
rmsp.add_text("XREF", dxfattribs={"height": 2.5, "insert": (5, 5)})
ref.saveas("blocks_xref_ac1015.dxf")

doc = ezdxf.new("R2000", setup=False)
msp = doc.modelspace()

# A block with two attributes, one invisible, on layer "0".
chair = doc.blocks.new("CHAIR", base_point=(1.0, 1.0, 0.0))
chair.add_lwpolyline([(0, 0), (2, 0), (2, 2), (0, 2)], close=True)
chair.add_attdef("TAG", (0, -1), dxfattribs={"height": 0.5})
chair.add_attdef("COST", (0, -2), dxfattribs={"height": 0.5, "flags": 1})

# A nested block: a table holding a chair on each side.
table = doc.blocks.new("TABLE")
table.add_lwpolyline([(0, 0), (10, 0), (10, 5), (0, 5)], close=True)
table.add_blockref("CHAIR", (-3, 1))
table.add_blockref("CHAIR", (11, 1), dxfattribs={"xscale": -1})

# A block the tests map to a symbol character.
mapped = doc.blocks.new("MAPPED")
mapped.add_circle((0, 0), 1.0)

doc.add_xref_def("blocks_xref_ac1015.dxf", "SITE")

first = msp.add_blockref("CHAIR", (10, 10))
first.add_auto_attribs({"TAG": "C1", "COST": "100"})
second = msp.add_blockref("CHAIR", (30, 10), dxfattribs={"rotation": 90, "xscale": 2, "yscale": 2})
second.add_auto_attribs({"TAG": "C2", "COST": "200"})
array = msp.add_blockref("CHAIR", (50, 10))
array.dxf.column_count = 3
array.dxf.row_count = 2
array.dxf.column_spacing = 5
array.dxf.row_spacing = 4
array.add_auto_attribs({"TAG": "C3", "COST": "300"})
msp.add_blockref("TABLE", (10, 40))
msp.add_blockref("MAPPED", (60, 40), dxfattribs={"xscale": 3, "yscale": 3})
msp.add_blockref("SITE", (100, 0))
doc.saveas("blocks_ac1015.dxf")
