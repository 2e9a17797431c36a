# Writes layers_ac1015.dxf and layers_ac1009.dxf: layers of several colours
# and states and line types, the header values the import reads, a few
# lines. Run with Debian's /usr/bin/python3 (python3-ezdxf 0.18.1).
import ezdxf

for version, name in (("R2000", "layers_ac1015.dxf"), ("R12", "layers_ac1009.dxf")):
    doc = ezdxf.new(version, setup=False)
    doc.linetypes.add("DASHED", pattern=[0.75, 0.5, -0.25], description="Dashed __ __")
    doc.linetypes.add("DOTTY", pattern=[0.25, 0.0, -0.25], description="Dots . .")
    walls = doc.layers.add("WALLS", color=1, linetype="DASHED")
    doors = doc.layers.add("Doors", color=5)
    doors.off()
    frozen = doc.layers.add("FROZEN", color=3, linetype="DOTTY")
    frozen.freeze()
    doc.layers.add("Hidden", color=250)
    doc.header["$CLAYER"] = "WALLS"
    doc.header["$EXTMIN"] = (-10.0, -5.0, 0.0)
    doc.header["$EXTMAX"] = (90.0, 45.0, 2.5)
    doc.header["$LIMMIN"] = (0.0, 0.0)
    doc.header["$LIMMAX"] = (420.0, 297.0)
    doc.header["$LTSCALE"] = 2.5
    doc.header["$TEXTSIZE"] = 3.5
    doc.header["$INSBASE"] = (1.0, 2.0, 3.0)
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 0), dxfattribs={"layer": "WALLS"})
    msp.add_line((0, 0), (0, 10), dxfattribs={"layer": "Doors"})
    doc.saveas(name)
