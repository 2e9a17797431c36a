# Writes the object-scan and wipeout drawings. Run with Debian's
# /usr/bin/python3 (python3-ezdxf 0.18.1).
#
# objects_ac1015.dxf: two picture definitions (one used by an IMAGE, so it
# has a reactor), RASTERVARIABLES and WIPEOUTVARIABLES with their frames
# off, and layouts whose tabs are -2 ("Layout1") and 1 ("Sheet B"), with a
# second LAYOUT ("Twin") for the block of "Sheet B".
# objects_plain_ac1015.dxf: the same without the variables objects.
# wipeouts_ac1015.dxf keeps the WIPEOUTVARIABLES ezdxf adds (frames off).
# wipeouts_ac1015.dxf: lines under a rectangular wipeout (two corners) and
# under a polygon wipeout of four vertices that does not repeat its first.
import ezdxf
from ezdxf.math import Vec2


def objects(name, variables):
    doc = ezdxf.new("R2000", setup=False)
    msp = doc.modelspace()
    photo = doc.add_image_def(filename="pics/photo.tif", size_in_pixel=(100, 50))
    doc.add_image_def(filename="plan.bmp", size_in_pixel=(20, 20))
    msp.add_image(photo, insert=(0, 0), size_in_units=(10, 5))
    if variables:
        doc.set_raster_variables(frame=0, quality=1, units="m")
        doc.set_wipeout_variables(frame=0)

    doc.layouts.get("Layout1").dxf_layout.dxf.taborder = -2
    sheet = doc.layouts.new("Sheet B")
    sheet.dxf_layout.dxf.taborder = 1
    doc.objects.new_entity(
        "LAYOUT",
        dxfattribs={
            "owner": sheet.dxf_layout.dxf.owner,
            "name": "Twin",
            "taborder": 5,
            "block_record_handle": sheet.dxf_layout.dxf.block_record_handle,
        },
    )
    doc.saveas(name)
    if not variables:
        drop_objects(name, "RASTERVARIABLES")


# ezdxf adds raster variables with every image: the objects of that kind
# are cut out of the written file (their class stays).
def drop_objects(name, kind):
    with open(name) as f:
        lines = f.read().split("\n")
    objects = lines.index("OBJECTS")
    out, skipping = lines[: objects + 1], False
    for i in range(objects + 1, len(lines) - 1, 2):
        code, value = lines[i], lines[i + 1]
        if code.strip() == "0":
            skipping = value == kind
        if not skipping:
            out += [code, value]
    with open(name, "w") as f:
        f.write("\n".join(out) + "\n")


def wipeouts(name):
    doc = ezdxf.new("R2000", setup=False)
    msp = doc.modelspace()
    for y in range(0, 11, 2):
        msp.add_line((-5, y), (25, y))
    rectangle = msp.add_wipeout([(0, 0), (10, 0), (10, 6), (0, 6)])
    rectangle.set_boundary_path([(-0.5, 0.5), (0.5, -0.5)])
    polygon = msp.add_wipeout([(14, 2), (22, 2), (20, 9), (15, 8)])
    # Four vertices, the first not repeated, as some writers store them.
    polygon._boundary_path = polygon._boundary_path[:4]
    polygon.dxf.count_boundary_points = 4
    doc.saveas(name)


objects("objects_ac1015.dxf", True)
objects("objects_plain_ac1015.dxf", False)
wipeouts("wipeouts_ac1015.dxf")
