# Writes xref_host_ac1015.dxf and xref_part_ac1015.dxf beside it: the host
# holds a line and an external reference block ("PART") to the second
# drawing, inserted twice (once scaled and rotated). The part drawing holds
# a square with a diagonal. Run with Debian's /usr/bin/python3
# (python3-ezdxf 0.18.1).
import ezdxf

part = ezdxf.new("R2000", setup=False)
pmsp = part.modelspace()
for start, end in [((0, 0), (20, 0)), ((20, 0), (20, 20)), ((20, 20), (0, 20)),
                   ((0, 20), (0, 0)), ((0, 0), (20, 20))]:
    pmsp.add_line(start, end)
part.saveas("xref_part_ac1015.dxf")

host = ezdxf.new("R2000", setup=False)
msp = host.modelspace()
msp.add_line((0, 0), (100, 0))
host.add_xref_def("xref_part_ac1015.dxf", "PART")
msp.add_blockref("PART", (10, 10))
msp.add_blockref("PART", (60, 10), dxfattribs={"xscale": 1.5, "yscale": 1.5, "rotation": 30})
host.saveas("xref_host_ac1015.dxf")
