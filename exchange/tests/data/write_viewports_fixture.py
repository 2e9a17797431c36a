# Writes viewports_ac1015.dxf: model space with lines on layers A, B and C,
# and two layouts. "Sheet 1" has its own viewport, two viewports that both
# freeze A and B, one that freezes C, one switched off, two without numbers
# and one looking along x; "Sheet 2" has a line of paper space and two
# viewports clipped by a circle and by a polyline; viewports_on_layout_ac1015.dxf
# is the same drawing saved while it showed a layout. Run with Debian's
# /usr/bin/python3 (python3-ezdxf 0.18.1).
import ezdxf

doc = ezdxf.new("R2000", setup=False)
for name in ("A", "B", "C"):
    doc.layers.new(name)
msp = doc.modelspace()
msp.add_line((0, 0), (10, 0), dxfattribs={"layer": "A"})
msp.add_line((0, 5), (10, 5), dxfattribs={"layer": "B"})
msp.add_line((0, 10), (10, 10), dxfattribs={"layer": "C"})

sheet1 = doc.layouts.get("Layout1")
sheet1.rename("Sheet 1")
# ezdxf numbers its layouts' viewports itself: each number is set below.
overall = sheet1.add_viewport((148, 105), (297, 210), (5, 5), 50)
overall.dxf.id = 1
frozen1 = sheet1.add_viewport((50, 50), (80, 60), (5, 5), 20)
frozen1.dxf.id = 2
frozen1.frozen_layers = ["A", "B"]
frozen2 = sheet1.add_viewport((150, 50), (80, 60), (5, 5), 30)
frozen2.dxf.id = 3
frozen2.frozen_layers = ["B", "A"]
other = sheet1.add_viewport((250, 50), (40, 30), (5, 5), 15)
other.dxf.id = 4
other.frozen_layers = ["C"]
off = sheet1.add_viewport((250, 150), (40, 30), (5, 5), 15)
off.dxf.id = 5
off.dxf.status = 0
off.dxf.flags = 131072
plain1 = sheet1.add_viewport((50, 150), (40, 30), (5, 5), 10)
plain1.dxf.id = 0
plain2 = sheet1.add_viewport((150, 150), (40, 30), (5, 5), 10)
plain2.dxf.id = 0
side = sheet1.add_viewport((150, 190), (40, 20), (2, 3), 10)
side.dxf.id = 6
side.dxf.view_direction_vector = (1, 0, 0)
side.dxf.view_target_point = (1, 2, 3)
side.dxf.view_twist_angle = 90

sheet2 = doc.layouts.new("Sheet 2")
sheet2.add_line((0, 0), (100, 0))
circle = sheet2.add_circle((60, 60), 25)
round_vp = sheet2.add_viewport((60, 60), (50, 50), (5, 5), 10)
round_vp.dxf.id = 2
round_vp.dxf.clipping_boundary_handle = circle.dxf.handle
round_vp.dxf.flags = 65536
frame = sheet2.add_lwpolyline([(120, 20), (180, 20), (150, 90)], close=True)
polygon_vp = sheet2.add_viewport((150, 55), (60, 70), (5, 5), 10)
polygon_vp.dxf.id = 3
polygon_vp.dxf.clipping_boundary_handle = frame.dxf.handle
polygon_vp.dxf.flags = 65536
doc.header["$TILEMODE"] = 1
doc.saveas("viewports_ac1015.dxf")

# The same drawing saved while it showed a layout: the import ends there.
doc.header["$TILEMODE"] = 0
doc.saveas("viewports_on_layout_ac1015.dxf")
