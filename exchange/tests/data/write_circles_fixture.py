#!/usr/bin/python3
# Writes the small drawings of the circle and curve converters' tests, one
# entity kind a drawing, each entity at a place of its own:
#   circles_ac1015.dxf, circles_ac1009.dxf  CIRCLEs: flat at z 0, flat at
#       z 5, tilted about y (extrusion 0.6 0 0.8) and about x (0 -0.6 0.8)
#   arcs_ac1015.dxf, arcs_ac1009.dxf  ARCs: 350 to 10 degrees, 0 to 360,
#       90 to 180 seen from below (extrusion 0 0 -1), and two too short to
#       keep (10 to 10, 10 to 10.0001)
#   ellipses_ac1015.dxf  ELLIPSEs: ratio 0.33333 whole, ratio 0.5 turned
#       by 90 degrees from parameter 0 to pi/2
#   lwpolylines_ac1015.dxf  LWPOLYLINEs: two vertices without bulges; three
#       vertices whose second segment is an arc (bulge 1)
#   spline_degrees_ac1015.dxf  SPLINEs of degree 2 (4 control points) and 12 (13
#       control points)
#   widths_ac1015.dxf  three-vertex LWPOLYLINEs of constant width 1.0 and 0.3
#   wide_arc_fill0_ac1015.dxf, wide_arc_fill1_ac1015.dxf  an LWPOLYLINE of
#       constant width 4 whose one segment is a half circle (bulge 1), with
#       $FILLMODE 0 and 1
# Regenerate in this folder with Debian's python3-ezdxf (0.18.1):
#   cd exchange/tests/data && /usr/bin/python3 write_circles_fixture.py
import ezdxf


def circles(msp):
    msp.add_circle((50, 30), 10)
    msp.add_circle((0, 0, 5), 2)
    msp.add_circle((0, 0, 0), 8, dxfattribs={"extrusion": (0.6, 0, 0.8)})
    msp.add_circle((0, 0, 0), 4, dxfattribs={"extrusion": (0, -0.6, 0.8)})


def arcs(msp):
    msp.add_arc((0, 0), 10, 350, 10)
    msp.add_arc((100, 0), 5, 0, 360)
    msp.add_arc((200, 0), 3, 10, 10)
    msp.add_arc((300, 0), 3, 10, 10.0001)
    msp.add_arc((-400, 0), 4, 90, 180, dxfattribs={"extrusion": (0, 0, -1)})


def ellipses(msp):
    msp.add_ellipse((0, 100), major_axis=(10, 0), ratio=0.33333)
    msp.add_ellipse((50, 100), major_axis=(0, 20), ratio=0.5, start_param=0,
                    end_param=1.5707963267948966)


def lwpolylines(msp):
    msp.add_lwpolyline([(0, 200), (10, 200)])
    msp.add_lwpolyline([(0, 220, 0, 0, 0), (10, 220, 0, 0, 1), (20, 220, 0, 0, 0)],
                       format="xyseb")


def splines(msp):
    msp.add_open_spline([(0, 300), (10, 310), (20, 300), (30, 310)], degree=2)
    msp.add_open_spline([(10 * i, 350 + 10 * (i % 2)) for i in range(13)], degree=12)


def widths(msp):
    msp.add_lwpolyline([(0, 400), (10, 400), (10, 410)], dxfattribs={"const_width": 1.0})
    msp.add_lwpolyline([(0, 450), (10, 450), (10, 460)], dxfattribs={"const_width": 0.3})


def wide_arc(msp):
    msp.add_lwpolyline([(0, 500, 0, 0, 1), (20, 500, 0, 0, 0)], format="xyseb",
                       dxfattribs={"const_width": 4.0})


for version, suffix in (("R2000", "ac1015"), ("R12", "ac1009")):
    for name, add in (("circles", circles), ("arcs", arcs)):
        doc = ezdxf.new(version)
        add(doc.modelspace())
        doc.saveas(f"{name}_{suffix}.dxf")

for name, add in (("ellipses", ellipses), ("lwpolylines", lwpolylines), ("spline_degrees", splines)):
    doc = ezdxf.new("R2000")
    add(doc.modelspace())
    doc.saveas(f"{name}_ac1015.dxf")

doc = ezdxf.new("R2000")
widths(doc.modelspace())
doc.saveas("widths_ac1015.dxf")

for fill in (0, 1):
    doc = ezdxf.new("R2000")
    doc.header["$FILLMODE"] = fill
    wide_arc(doc.modelspace())
    doc.saveas(f"wide_arc_fill{fill}_ac1015.dxf")
