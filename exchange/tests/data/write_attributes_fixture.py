# Writes attributes_ac1015.dxf: a block with attribute definitions (one
# plain, one invisible, one constant), two inserts of it whose ATTRIBs
# repeat a tag, lie on layer "0" or are invisible, an attribute definition
# outside any block, and a line and a circle carrying the program's own
# extended data ("name=value" texts, a name followed by its value, a blank
# value). Run with Debian's /usr/bin/python3 (python3-ezdxf 0.18.1).
import ezdxf

doc = ezdxf.new("R2000", setup=False)
doc.appids.new("YORVANE")
doc.layers.add("PARTS", color=3)
msp = doc.modelspace()

tag = doc.blocks.new("TAG")
tag.add_line((0, 0), (10, 0))
tag.add_attdef("COLOR", (0, 1), "NONE", dxfattribs={"height": 1.0})
tag.add_attdef("SECRET", (0, 2), "", dxfattribs={"height": 1.0, "flags": 1})
tag.add_attdef("CONST", (0, 3), "FIXED", dxfattribs={"height": 1.0, "flags": 2})

first = msp.add_blockref("TAG", (100, 50), dxfattribs={"layer": "PARTS"})
first.add_attrib("COLOR", "RED", (100, 51), dxfattribs={"layer": "0", "height": 1.0})
first.add_attrib("COLOR", "BLUE", (100, 52), dxfattribs={"layer": "PARTS", "height": 1.0})
first.add_attrib("color", "GREEN", (100, 53), dxfattribs={"layer": "PARTS", "height": 1.0})
first.add_attrib("SECRET", "HIDDEN", (100, 54),
                 dxfattribs={"layer": "PARTS", "height": 1.0, "flags": 1})
second = msp.add_blockref("TAG", (200, 50), dxfattribs={"layer": "PARTS"})
second.add_attrib("COLOR", "WHITE", (200, 51), dxfattribs={"layer": "PARTS", "height": 1.0})

msp.add_attdef("TOPTAG", (0, 100), "DEFAULT", dxfattribs={"height": 2.0})

line = msp.add_line((0, 0), (50, 0))
line.set_xdata("YORVANE", [(1000, "A=1"), (1000, "Owner"), (1000, "Yorvane Works"),
                           (1000, "EMPTY"), (1000, " ")])
circle = msp.add_circle((30, 30), 5.0)
circle.set_xdata("YORVANE", [(1000, "ROLE=pillar")])
doc.saveas("attributes_ac1015.dxf")

# attributes_hostile_ac1015.dxf: one insert with 200 ATTRIBs of different
# tags, and one whose tag is 1,000 characters long.
doc = ezdxf.new("R2000", setup=False)
msp = doc.modelspace()
block = doc.blocks.new("MANY")
block.add_line((0, 0), (1, 0))
many = msp.add_blockref("MANY", (0, 0))
for i in range(200):
    many.add_attrib("T%03d" % i, "V%d" % i, (0, i))
long_tag = msp.add_blockref("MANY", (10, 0))
long_tag.add_attrib("L" * 1000, "LONG", (10, 0))
doc.saveas("attributes_hostile_ac1015.dxf")
