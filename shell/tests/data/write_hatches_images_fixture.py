# Writes hatches_images_ac1015.dxf and two small pictures beside it for the
# File > Open > DXF run of hatches, a wipeout and images:
#   - a solid hatch of an edge path (four lines) with an island of a line
#     and an arc;
#   - an ANSI31 hatch of a polyline path with two islands, each with one
#     bulged side;
#   - a hatch of the pattern MYPAT, which dxf.ini does not map;
#   - a WIPEOUT over three lines;
#   - two IMAGEs: HATCHES_BESIDE.BMP (16 x 8 pixels) lies beside the file,
#     HATCHES_LOCATED.BMP (8 x 8 pixels) is named in a folder that does not
#     exist, so the import asks where it is; the test puts it elsewhere.
# Run with Debian's /usr/bin/python3 (python3-ezdxf 0.18.1) in this folder.
import struct

import ezdxf


def write_bmp(name, width, height, colour_at):
    """A 24-bit BMP, rows bottom up, each padded to four bytes."""
    pad = (4 - (width * 3) % 4) % 4
    rows = b""
    for y in range(height):
        for x in range(width):
            r, g, b = colour_at(x, y)
            rows += bytes((b, g, r))
        rows += b"\0" * pad
    header = struct.pack("<2sIHHI", b"BM", 54 + len(rows), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    with open(name, "wb") as out:
        out.write(header + info + rows)


# Red and yellow halves, bottom row blue: which way up it lands shows.
write_bmp("HATCHES_BESIDE.BMP", 16, 8,
          lambda x, y: (0, 0, 255) if y == 0 else ((255, 0, 0) if x < 8 else (255, 255, 0)))
# A green and black checker of 2 x 2 pixel squares.
write_bmp("HATCHES_LOCATED.BMP", 8, 8,
          lambda x, y: (0, 160, 0) if (x // 2 + y // 2) % 2 == 0 else (0, 0, 0))

doc = ezdxf.new("R2000", setup=False)
msp = doc.modelspace()


def on(name):
    if name not in doc.layers:
        doc.layers.add(name)
    return {"layer": name}


# Solid fill: the outer edge path, then an island of a line and a half circle.
solid = msp.add_hatch(color=1, dxfattribs=on("SOLID_FILL"))
outer = solid.paths.add_edge_path(flags=ezdxf.const.BOUNDARY_PATH_EXTERNAL)
for start, end in [((10, 10), (60, 10)), ((60, 10), (60, 50)), ((60, 50), (10, 50)),
                   ((10, 50), (10, 10))]:
    outer.add_line(start, end)
island = solid.paths.add_edge_path(flags=ezdxf.const.BOUNDARY_PATH_DEFAULT)
island.add_line((25, 20), (45, 20))
island.add_arc((35, 20), radius=10, start_angle=0, end_angle=180, ccw=True)

# ANSI31 over a polyline outline with two bulged islands.
pattern = msp.add_hatch(color=5, dxfattribs=on("PATTERN_FILL"))
pattern.set_pattern_fill("ANSI31", scale=1.0)
pattern.paths.add_polyline_path([(80, 10), (150, 10), (150, 50), (80, 50)], is_closed=True,
                                flags=ezdxf.const.BOUNDARY_PATH_EXTERNAL)
pattern.paths.add_polyline_path([(90, 20, 0), (105, 20, 0.5), (105, 35, 0), (90, 35, 0)],
                                is_closed=True, flags=ezdxf.const.BOUNDARY_PATH_DEFAULT)
pattern.paths.add_polyline_path([(120, 20, 0), (140, 20, 0), (140, 35, 0.5), (120, 35, 0)],
                                is_closed=True, flags=ezdxf.const.BOUNDARY_PATH_DEFAULT)

# A pattern of the file's own that no mapping names.
unmapped = msp.add_hatch(color=3, dxfattribs=on("UNMAPPED_FILL"))
unmapped.set_pattern_fill("MYPAT", definition=[[45.0, (0, 0), (0, 2.5), []]])
unmapped.paths.add_polyline_path([(160, 10), (190, 10), (190, 50), (160, 50)], is_closed=True,
                                 flags=ezdxf.const.BOUNDARY_PATH_EXTERNAL)

# Three lines and a wipeout that covers their middle.
for y in (75, 90, 105):
    msp.add_line((10, y), (60, y), dxfattribs=on("UNDER_WIPEOUT"))
msp.add_wipeout([(20, 70), (50, 70), (50, 110), (20, 110)], dxfattribs=on("WIPEOUT"))

# The pictures: one beside the file, one named where it is not.
beside = doc.add_image_def("HATCHES_BESIDE.BMP", size_in_pixel=(16, 8))
msp.add_image(beside, insert=(80, 70), size_in_units=(40, 20), dxfattribs=on("PICTURES"))
elsewhere = doc.add_image_def("/no/such/folder/HATCHES_LOCATED.BMP", size_in_pixel=(8, 8))
msp.add_image(elsewhere, insert=(140, 70), size_in_units=(30, 30), dxfattribs=on("PICTURES"))

doc.saveas("hatches_images_ac1015.dxf")
