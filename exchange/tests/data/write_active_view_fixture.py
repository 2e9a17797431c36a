# Writes active_view_ac1015.dxf: a drawing whose *ACTIVE viewport has a view
# centre, height, aspect ratio, twist, a 3D view direction (one component
# too small to count) and a target. Run with Debian's /usr/bin/python3
# (python3-ezdxf 0.18.1).
import ezdxf

doc = ezdxf.new("R2000", setup=False)
doc.modelspace().add_line((0, 0), (10, 10))
doc.set_modelspace_vport(height=40.0, center=(3.0, 4.0))
vport = doc.viewports.get("*Active")[0]
vport.dxf.aspect_ratio = 1.5
vport.dxf.view_twist = 15.0
vport.dxf.direction = (1.0, 1e-9, 1.0)
vport.dxf.target = (100.0, 200.0, 5.0)
vport.dxf.lower_left = (0.0, 0.0)
vport.dxf.upper_right = (1.0, 1.0)
doc.saveas("active_view_ac1015.dxf")
