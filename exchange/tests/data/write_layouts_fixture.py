# Writes layouts_ac1015.dxf: a drawing with the model layout, the default
# "Layout1" and two more layouts whose tabs are given out of order, and an
# *ACTIVE viewport seen from the side. Run with Debian's /usr/bin/python3
# (python3-ezdxf 0.18.1).
import ezdxf

doc = ezdxf.new("R2000", setup=False)
doc.modelspace().add_line((0, 0), (10, 10))
doc.layouts.new("Sheet C")
doc.layouts.new("Sheet B")
doc.layouts.get("Sheet C").dxf_layout.dxf.taborder = 3
doc.layouts.get("Sheet B").dxf_layout.dxf.taborder = 2
doc.layouts.get("Layout1").dxf_layout.dxf.taborder = 1
doc.set_modelspace_vport(height=20.0, center=(0.0, 0.0))
vport = doc.viewports.get("*Active")[0]
vport.dxf.direction = (0.0, -1.0, 0.0)
doc.appids.new("YORVANE")
doc.saveas("layouts_ac1015.dxf")
