# Writes annotation_layouts_ac1015.dxf: a small floor plan in model space
# (walls, doors, notes, furniture, each on a layer of its own) with one
# dimension of each kind (rotated, aligned, angular, angular 3-point,
# diameter, radius, ordinate; their blocks written by render()), a leader
# with an arrow and a tolerance frame with a GDT symbol and a datum; and two
# paper-space layouts, "Plan" and "Detail" in that tab order. Each layout
# has its overall viewport, one more viewport and a title text of its own:
# in "Plan" the viewport freezes "DOORS" and "NOTES", in "Detail" it is
# clipped by a circle of that layout. Run with Debian's /usr/bin/python3
# (python3-ezdxf 0.18.1); list_annotation_layouts.py lists what it holds.
import ezdxf

CLIPPED_BY_ENTITY = 65536
ALIGNED = 1

doc = ezdxf.new("R2000", setup=False)
for name, colour in [("WALLS", 7), ("DOORS", 3), ("NOTES", 2), ("FURNITURE", 4), ("DIMS", 1),
                     ("TITLE", 5)]:
    doc.layers.add(name, color=colour)
# One dimension style sized for a drawing in metres times ten.
doc.dimstyles.new("PLAN", dxfattribs={
    "dimtxt": 2.5, "dimasz": 2.5, "dimexe": 1.25, "dimexo": 0.625, "dimgap": 0.625,
    "dimdec": 0, "dimtad": 1, "dimtih": 0, "dimtoh": 0})

msp = doc.modelspace()
# The walls: a room with one corner cut off.
walls = [(0, 0), (100, 0), (100, 40), (80, 60), (0, 60), (0, 0)]
for start, end in zip(walls, walls[1:]):
    msp.add_line(start, end, dxfattribs={"layer": "WALLS"})
# Two doors in the bottom wall: leaf and swing line.
for x in (20, 60):
    msp.add_line((x, 0), (x, 10), dxfattribs={"layer": "DOORS"})
    msp.add_line((x, 10), (x + 10, 0), dxfattribs={"layer": "DOORS"})
# Notes: a text and an underline.
msp.add_text("LIVING", dxfattribs={"layer": "NOTES", "height": 3.0, "insert": (40, 45)})
msp.add_line((40, 44), (58, 44), dxfattribs={"layer": "NOTES"})
# Furniture: a round table and a stool.
msp.add_circle((50, 25), 10, dxfattribs={"layer": "FURNITURE"})
msp.add_circle((20, 45), 5, dxfattribs={"layer": "FURNITURE"})
msp.add_line((70, 20), (90, 20), dxfattribs={"layer": "FURNITURE"})

on_dims = {"layer": "DIMS"}
# Rotated (vertical) along the right wall, aligned along the cut corner.
msp.add_linear_dim(base=(110, 20), p1=(100, 0), p2=(100, 40), angle=90, dimstyle="PLAN",
                   dxfattribs=on_dims).render()
# ezdxf writes an aligned dimension as a rotated one at the line's angle;
# made a true aligned one (type 1, no rotation) once its block is drawn.
aligned = msp.add_aligned_dim(p1=(100, 40), p2=(80, 60), distance=8, dimstyle="PLAN",
                              dxfattribs=on_dims)
aligned.render()
aligned.dimension.dxf.dimtype = (aligned.dimension.dxf.dimtype & ~7) | ALIGNED
aligned.dimension.dxf.discard("angle")
# Angular between the right wall and the cut, and 3-point in the corner at
# the origin.
msp.add_angular_dim_2l(base=(94, 46), line1=((100, 0), (100, 40)), line2=((100, 40), (80, 60)),
                       dimstyle="PLAN", dxfattribs=on_dims).render()
msp.add_angular_dim_3p(base=(12, 12), center=(0, 0), p1=(30, 0), p2=(0, 30), dimstyle="PLAN",
                       dxfattribs=on_dims).render()
# Diameter of the table, radius of the stool, ordinate of the cut's corner.
msp.add_diameter_dim(center=(50, 25), radius=10, angle=30, dimstyle="PLAN",
                     dxfattribs=on_dims).render()
msp.add_radius_dim(center=(20, 45), radius=5, angle=45, dimstyle="PLAN",
                   dxfattribs=on_dims).render()
msp.add_ordinate_x_dim(feature_location=(80, 60), offset=(0, 10), origin=(0, 0), dimstyle="PLAN",
                       dxfattribs=on_dims).render()

# A leader from the table to a note, its arrow at the first vertex.
msp.add_leader([(56, 33), (66, 50), (76, 50)], dimstyle="PLAN", dxfattribs={"layer": "NOTES"})
# A feature control frame: position symbol (GDT "j"), tolerance, datum A.
msp.new_entity("TOLERANCE", dxfattribs={
    "layer": "DIMS", "dimstyle": "PLAN", "insert": (10, -20), "x_axis_vector": (1, 0, 0),
    "content": "{\\Fgdt;j}%%v0.5%%vA"})

# The layouts: the default one becomes "Plan", "Detail" follows it.
doc.layouts.rename("Layout1", "Plan")
plan = doc.layouts.get("Plan")
detail = doc.layouts.new("Detail")
plan.dxf_layout.dxf.taborder = 1
detail.dxf_layout.dxf.taborder = 2
for layout in (plan, detail):
    layout.page_setup(size=(420, 297), margins=(0, 0, 0, 0), units="mm", scale=(1, 1))

# "Plan": the whole room at 7:4 without doors and notes.
room = plan.add_viewport(center=(210, 160), size=(240, 140), view_center_point=(55, 25),
                         view_height=80, dxfattribs={"layer": "TITLE"})
room.frozen_layers = ["DOORS", "NOTES"]
plan.add_text("PLAN", dxfattribs={"layer": "TITLE", "height": 8.0, "insert": (20, 20)})

# "Detail": the table at 4:1 seen through a round window.
window = detail.add_circle((210, 150), 70, dxfattribs={"layer": "TITLE"})
table = detail.add_viewport(center=(210, 150), size=(160, 160), view_center_point=(50, 25),
                            view_height=40, dxfattribs={"layer": "TITLE"})
table.dxf.flags = table.dxf.flags | CLIPPED_BY_ENTITY
table.dxf.clipping_boundary_handle = window.dxf.handle
detail.add_text("DETAIL", dxfattribs={"layer": "TITLE", "height": 8.0, "insert": (20, 20)})

doc.set_modelspace_vport(height=80.0, center=(55.0, 25.0))
doc.saveas("annotation_layouts_ac1015.dxf")
