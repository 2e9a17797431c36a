#!/usr/bin/python3
# Writes import_plan_ac1015.dxf and import_plan_ac1009.dxf, the drawing the
# import's end-to-end tests translate: two layers, a LINE given twice (the
# second time reversed), a line on the second layer, a POINT, a 3DFACE with
# one invisible edge, a SOLID and a TRACE, a CIRCLE, and a TEXT. Run with Debian's /usr/bin/python3
# (python3-ezdxf 0.18.1).
import ezdxf

for version, name in (("R2000", "import_plan_ac1015.dxf"), ("R12", "import_plan_ac1009.dxf")):
    doc = ezdxf.new(version)
    doc.layers.add("WALLS", color=1)
    doc.layers.add("DOORS", color=5)
    doc.header["$EXTMIN"] = (0.0, 0.0, 0.0)
    doc.header["$EXTMAX"] = (100.0, 60.0, 0.0)
    msp = doc.modelspace()
    msp.add_line((0, 0), (100, 0), dxfattribs={"layer": "WALLS"})
    msp.add_line((100, 0), (0, 0), dxfattribs={"layer": "WALLS"})
    msp.add_line((100, 0), (100, 60), dxfattribs={"layer": "DOORS"})
    msp.add_point((50, 30), dxfattribs={"layer": "WALLS"})
    msp.add_3dface([(10, 10, 0), (40, 10, 0), (40, 40, 0), (10, 40, 0)],
                   dxfattribs={"layer": "WALLS", "invisible": 2})
    msp.add_solid([(60, 10), (90, 10), (60, 40), (90, 40)], dxfattribs={"layer": "DOORS"})
    msp.add_trace([(10, 50), (40, 50), (40, 55), (10, 55)], dxfattribs={"layer": "DOORS"})
    msp.add_circle((50, 30), 10, dxfattribs={"layer": "WALLS"})
    msp.add_text("PLAN", dxfattribs={"layer": "WALLS", "insert": (0, 70), "height": 5})
    doc.saveas(name)
