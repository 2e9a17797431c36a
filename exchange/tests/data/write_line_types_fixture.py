#!/usr/bin/python3
# Writes line_types_ac1015.dxf, the drawing of the line-type import's tests:
# ezdxf's standard line types (DASHED, DOT, DASHDOT, CENTER, HIDDEN ...), a
# text line type GAS_LINE and a shape line type of the standard shape file
# ltypeshp.shx; lines, an arc and a polyline drawn in DASHED, DOT, DASHDOT
# and CENTER, and a line in GAS_LINE. Run with Debian's /usr/bin/python3
# (python3-ezdxf 0.18.1).
import ezdxf

doc = ezdxf.new("R2000", setup=True)
doc.header["$LTSCALE"] = 1.0
doc.linetypes.add("HIDDEN", pattern=[0.375, 0.25, -0.125], description="Hidden __ __ __")
doc.linetypes.add(
    "GAS_LINE",
    pattern='A,.5,-.2,["GAS",STANDARD,S=.1,U=0.0,X=-0.1,Y=-.05],-.25',
    description="Gas line ----GAS----GAS----",
    length=0.95,
)
doc.linetypes.add(
    "SHAPES",
    pattern="A,.5,-.2,[132,ltypeshp.shx,x=.05,s=.1],-.1,1",
    description="Shapes ----o----o",
    length=1.8,
)
msp = doc.modelspace()
msp.add_line((0, 0), (100, 0), dxfattribs={"linetype": "DASHED", "ltscale": 1.0})
msp.add_line((0, 10), (100, 10), dxfattribs={"linetype": "DOT"})
msp.add_line((0, 20), (100, 20), dxfattribs={"linetype": "DASHDOT"})
msp.add_line((0, 30), (100, 30), dxfattribs={"linetype": "CENTER"})
msp.add_arc((50, 45), 10, 0, 180, dxfattribs={"linetype": "DASHED"})
msp.add_polyline2d([(0, 60), (40, 70), (80, 60)], dxfattribs={"linetype": "DASHDOT"})
msp.add_line((0, 80), (100, 80), dxfattribs={"linetype": "GAS_LINE"})
doc.header["$EXTMIN"] = (0.0, 0.0, 0.0)
doc.header["$EXTMAX"] = (100.0, 80.0, 0.0)
doc.saveas("line_types_ac1015.dxf")
