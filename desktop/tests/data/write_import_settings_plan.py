#!/usr/bin/python3
# Writes import_settings_plan.dxf, the drawing the desktop suite imports
# with a dxflayer.ini beside it: a frame on layer WALLS, which the map
# renames and gives another pen; lines on layers DASHES and DOTS whose line
# types are dashed and dotted; a cross on layer TEMP_NOTES, which the map
# switches off. Run with Debian's /usr/bin/python3 (python3-ezdxf 0.18.1).
import ezdxf

doc = ezdxf.new("R2000", setup=False)
doc.linetypes.add("DASHED", pattern=[7.5, 5.0, -2.5], description="Dashed __ __ __")
doc.linetypes.add("DOTTED", pattern=[2.5, 0.0, -2.5], description="Dotted . . . .")
doc.layers.add("WALLS", color=1)
doc.layers.add("DASHES", color=3, linetype="DASHED")
doc.layers.add("DOTS", color=4, linetype="DOTTED")
doc.layers.add("TEMP_NOTES", color=2)
doc.header["$EXTMIN"] = (0.0, 0.0, 0.0)
doc.header["$EXTMAX"] = (100.0, 60.0, 0.0)
msp = doc.modelspace()
for start, end in (((0, 0), (100, 0)), ((100, 0), (100, 60)), ((100, 60), (0, 60)),
                   ((0, 60), (0, 0))):
    msp.add_line(start, end, dxfattribs={"layer": "WALLS"})
msp.add_line((10, 45), (90, 45), dxfattribs={"layer": "DASHES"})
msp.add_line((10, 10), (10, 40), dxfattribs={"layer": "DASHES"})
msp.add_line((20, 30), (90, 30), dxfattribs={"layer": "DOTS"})
msp.add_line((20, 20), (90, 5), dxfattribs={"layer": "TEMP_NOTES"})
msp.add_line((20, 5), (90, 20), dxfattribs={"layer": "TEMP_NOTES"})
doc.saveas("import_settings_plan.dxf")
