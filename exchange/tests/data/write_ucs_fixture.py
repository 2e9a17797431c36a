# Writes ucs_ac1015.dxf: user coordinate systems for the import's stored
# axes (one turned about z, one standing upright, one with a y direction
# not at right angles to x). Run with Debian's /usr/bin/python3
# (python3-ezdxf 0.18.1).
import ezdxf

doc = ezdxf.new("R2000", setup=False)
doc.ucs.new("TURNED", dxfattribs={"origin": (10, 20, 0), "xaxis": (0, 1, 0), "yaxis": (-1, 0, 0)})
doc.ucs.new("UPRIGHT", dxfattribs={"origin": (0, 0, 5), "xaxis": (1, 0, 0), "yaxis": (0, 0, 1)})
doc.ucs.new("SLANTED", dxfattribs={"origin": (1, 1, 1), "xaxis": (3, 4, 0), "yaxis": (-1, 1, 0)})
doc.modelspace().add_line((0, 0), (1, 1))
doc.saveas("ucs_ac1015.dxf")
