# Writes polylines_ac1015.dxf and polyline_long_ac1009.dxf: lightweight,
# 2D and 3D polylines, multilines and meshes for the polyline readers, each
# on a layer of its own named after what it shows, and a 3D polyline of
# 40000 vertices. Run with Debian's /usr/bin/python3 (python3-ezdxf 0.18.1)
# in this folder.
import ezdxf

doc = ezdxf.new("R2000", setup=False)
msp = doc.modelspace()


def on(name):
    doc.layers.add(name)
    return {"layer": name}


# Lightweight polylines: (x, y, start width, end width, bulge).
msp.add_lwpolyline([(0, 0), (10, 0), (10, 5)], dxfattribs=on("LW_OPEN3"))
msp.add_lwpolyline([(0, 0, 1.0), (10, 0, 0.005), (20, 0, -0.5), (30, 0, 0.25)],
                   format="xyb", dxfattribs=on("LW_BULGED"))
msp.add_lwpolyline([(0, 0, 0), (10, 0, 0), (10, 10, 0), (0, 10, 0.3)], format="xyb",
                   close=True, dxfattribs=on("LW_CLOSED"))
msp.add_lwpolyline([(0, 0), (10, 0), (10, 10), (0, 0)], close=True,
                   dxfattribs=on("LW_CLOSED_REPEAT"))
msp.add_lwpolyline([(0, 0, 0.5), (5, 0, 0.7), (5, 0, 0.2), (9, 0, 0)], format="xyb",
                   dxfattribs=on("LW_REPEAT"))
const = msp.add_lwpolyline([(0, 0), (10, 0), (10, 10)], dxfattribs=on("LW_CONST"))
const.dxf.const_width = 2.0
msp.add_lwpolyline([(0, 0, 1, 3), (10, 0, 1, 1), (20, 0, 2, 2)], format="xyse",
                   dxfattribs=on("LW_TAPER"))
msp.add_lwpolyline([(0, 0, 1.0, 1.005), (10, 0, 1.002, 1.0), (20, 0, 1.0, 1.0)],
                   format="xyse", dxfattribs=on("LW_ALIKE"))
msp.add_lwpolyline([(0, 0, 2, 4), (10, 0, 0, 0)], format="xyse", dxfattribs=on("LW_TWO"))
donut = msp.add_lwpolyline([(0, 0, 1.0), (4, 0, 1.0)], format="xyb", close=True,
                           dxfattribs=on("LW_DONUT"))
donut.dxf.const_width = 1.0
elev = msp.add_lwpolyline([(0, 0), (10, 0)], dxfattribs=on("LW_ELEV"))
elev.dxf.elevation = 5.0
for n in (2, 3, 17, 100):
    msp.add_lwpolyline([(i, (i % 2) * 3) for i in range(n)], dxfattribs=on("LW_N%d" % n))
    msp.add_lwpolyline([(i, 0, 0.5) for i in range(n)], format="xyb",
                       dxfattribs=on("LW_B%d" % n))

# 2D polylines.
p = msp.add_polyline2d([(0, 0), (10, 0), (20, 0), (30, 0)], dxfattribs=on("P2_BULGE"))
for v, b in zip(p.vertices, (0.01, 0.011, -0.5, 0.3)):
    v.dxf.bulge = b
p = msp.add_polyline2d([(0, 0), (10, 0)], dxfattribs=on("P2_WIDTHS"))
p.vertices[0].dxf.start_width, p.vertices[0].dxf.end_width = 2.0, 4.0
p.vertices[1].dxf.start_width, p.vertices[1].dxf.end_width = 5.0, 6.0
p = msp.add_polyline2d([(0, 0), (10, 0), (10, 10)], close=True, dxfattribs=on("P2_CLOSED"))
p.vertices[2].dxf.bulge = 0.4
p = msp.add_polyline2d([(0, 0), (10, 0), (10, 0), (20, 0)], dxfattribs=on("P2_REPEAT"))
p.vertices[1].dxf.bulge = 0.5
p.vertices[2].dxf.bulge = 0.6
p = msp.add_polyline2d([(0, 0), (10, 0), (10, 10)], dxfattribs=on("P2_DEFAULTW"))
p.dxf.default_start_width = 1.5
p.dxf.default_end_width = 1.5
p = msp.add_polyline2d([(0, 0), (10, 0), (10, 10), (0, 10)], dxfattribs=on("P2_FIT"))
p.dxf.flags = p.dxf.flags | 4
p = msp.add_polyline2d([(0, 0), (10, 0), (10, 10), (0, 10)], dxfattribs=on("P2_FIT_WIDE"))
p.dxf.flags = p.dxf.flags | 4
p.dxf.default_start_width = 1.0
p.dxf.default_end_width = 2.0

# 3D polylines.
msp.add_polyline3d([(0, 0, 0), (1, 0, 1), (2, 0, 2), (3, 1, 3), (4, 1, 4)],
                   dxfattribs=on("P3_OPEN"))
msp.add_polyline3d([(0, 0, 0), (5, 0, 1), (5, 5, 2), (0, 5, 3)], close=True,
                   dxfattribs=on("P3_CLOSED"))
msp.add_polyline3d([(0, 0, 0), (0, 0, 0), (1, 0, 0), (1, 0, 0), (1, 0, 0), (2, 0, 0)],
                   dxfattribs=on("P3_REPEAT"))
p = msp.add_polyline3d([(0, 0, 0), (10, 0, 0), (20, 0, 0), (30, 0, 0), (40, 0, 0)],
                       dxfattribs=on("P3_ARC"))
p.vertices[1].dxf.bulge = 1.0
p = msp.add_polyline3d([(0, 0, 0), (10, 0, 0), (10, 10, 0)], close=True,
                       dxfattribs=on("P3_ARC_CLOSING"))
p.vertices[2].dxf.bulge = 0.5
p = msp.add_polyline3d([(0, 0, 0), (10, 0, 0), (20, 0, 0), (30, 0, 0)],
                       dxfattribs=on("P3_TWO_ARCS"))
p.vertices[1].dxf.bulge = 1.0
p.vertices[2].dxf.bulge = -1.0
p = msp.add_polyline3d([(0, 0, 0), (10, 0, 0), (10, 10, 0), (0, 10, 0)], close=True,
                       dxfattribs=on("P3_ARC_CLOSED"))
p.vertices[1].dxf.bulge = 0.5

# Multilines: their centre paths.
msp.add_mline([(0, 0), (10, 0), (10, 10)], dxfattribs=on("ML_OPEN"))
msp.add_mline([(0, 0), (10, 0), (10, 10)], close=True, dxfattribs=on("ML_CLOSED"))


# Polygon meshes of 3 x 4 vertices, vertex (m, n) at (n, m, m * n).
def mesh(name, close_m, close_n):
    m = msp.add_polymesh(size=(3, 4), dxfattribs=on(name))
    for i in range(3):
        for j in range(4):
            m.set_mesh_vertex((i, j), (j, i, i * j))
    m.close(close_m, close_n)


mesh("MESH_OPEN", False, False)
mesh("MESH_CLOSED_N", False, True)
mesh("MESH_CLOSED_M", True, False)
mesh("MESH_CLOSED_MN", True, True)

# Polyface meshes: a square of four vertices as a quad and two triangles,
# the second with an invisible third edge; a face naming a vertex beyond
# the four.
face = msp.add_polyface(dxfattribs=on("PFACE"))
face.append_faces([[(0, 0, 0), (4, 0, 0), (4, 4, 0), (0, 4, 0)],
                   [(0, 0, 0), (4, 0, 0), (4, 4, 0)],
                   [(0, 0, 0), (4, 4, 0), (0, 4, 0)]])
records = [v for v in face.vertices if v.is_face_record]
records[2].dxf.vtx2 = -records[2].dxf.vtx2
face = msp.add_polyface(dxfattribs=on("PFACE_BEYOND"))
face.append_faces([[(0, 0, 0), (4, 0, 0), (4, 4, 0)], [(0, 0, 0), (4, 4, 0), (0, 4, 0)]])
records = [v for v in face.vertices if v.is_face_record]
records[0].dxf.vtx1 = 9
doc.saveas("polylines_ac1015.dxf")

# The long 3D polyline, in R12 to keep the file small: vertex i at
# (i, i % 7, 0).
doc = ezdxf.new("R12", setup=False)
doc.modelspace().add_polyline3d([(i, i % 7, 0) for i in range(40000)])
doc.saveas("polyline_long_ac1009.dxf")
