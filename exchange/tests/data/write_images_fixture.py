# Writes the image fixtures: images_ac1015.dxf and its pictures beside it
# (image_beside.bmp, image_shot.jpg; image_moved.tif goes into the folder
# "moved"), and images_frames_off_ac1015.dxf, whose RASTERVARIABLES hide
# image frames, and images_open_ac1015.dxf, which the program opens end to
# end. Run with Debian's /usr/bin/python3 (python3-ezdxf 0.18.1,
# python3-pil).
import os

import ezdxf
from PIL import Image


def picture(name, size, colours):
    """A picture of vertical bands of the colours."""
    w, h = size
    img = Image.new("RGB", size)
    band = w // len(colours)
    for x in range(w):
        for y in range(h):
            img.putpixel((x, y), colours[min(x // band, len(colours) - 1)])
    # A marked top-left corner shows which way the picture is turned.
    img.putpixel((0, 0), (0, 0, 0))
    img.save(name)


os.makedirs("moved", exist_ok=True)
picture("image_beside.bmp", (16, 8), [(255, 0, 0), (0, 160, 0)])
picture("moved/image_moved.tif", (8, 8), [(0, 0, 255), (255, 200, 0)])
picture("image_shot.jpg", (16, 16), [(200, 0, 200), (0, 200, 200)])

doc = ezdxf.new("R2000", setup=False)
msp = doc.modelspace()
msp.add_line((0, 0), (100, 0))
# ezdxf hides image frames unless told otherwise.
doc.set_raster_variables(frame=1, quality=1, units="mm")
beside = doc.add_image_def("image_beside.bmp", size_in_pixel=(16, 8))
moved = doc.add_image_def("Z:\\nowhere\\image_moved.tif", size_in_pixel=(8, 8))
shot = doc.add_image_def("image_shot", size_in_pixel=(16, 16))
gif = doc.add_image_def("image_picture.gif", size_in_pixel=(10, 10))
missing = doc.add_image_def("image_missing.bmp", size_in_pixel=(10, 10))
# 1: beside the drawing, 2 drawing units a pixel, unturned.
msp.add_image(beside, insert=(10, 10), size_in_units=(32, 16))
# 2: where the drawing says there is no file: located by the user.
msp.add_image(moved, insert=(50, 10), size_in_units=(16, 16))
# 3: its name has no extension: found with ".jpg".
msp.add_image(shot, insert=(70, 10), size_in_units=(16, 16), rotation=90)
# 4 and 5: a type the picture readers do not read, and a file nowhere.
msp.add_image(gif, insert=(0, 40), size_in_units=(10, 10))
msp.add_image(missing, insert=(20, 40), size_in_units=(10, 10))
# 6: the same picture as 1, turned by 30 degrees and clipped to a triangle.
turned = msp.add_image(beside, insert=(40, 40), size_in_units=(32, 16), rotation=30)
turned.set_boundary_path([(0, 0), (15, 0), (0, 7)])
doc.saveas("images_ac1015.dxf")

off = ezdxf.new("R2000", setup=False)
omsp = off.modelspace()
omsp.add_line((0, 0), (100, 0))
off.set_raster_variables(frame=0, quality=1, units="mm")
obeside = off.add_image_def("image_beside.bmp", size_in_pixel=(16, 8))
omsp.add_image(obeside, insert=(10, 10), size_in_units=(32, 16))
off.saveas("images_frames_off_ac1015.dxf")

# The drawing the program opens end to end: a line, a picture beside it, a
# picture the user locates, and one of a type the readers do not read.
run = ezdxf.new("R2000", setup=False)
rmsp = run.modelspace()
rmsp.add_line((0, 0), (100, 0))
run.set_raster_variables(frame=1, quality=1, units="mm")
rbeside = run.add_image_def("image_beside.bmp", size_in_pixel=(16, 8))
rmoved = run.add_image_def("Z:\\nowhere\\image_moved.tif", size_in_pixel=(8, 8))
rgif = run.add_image_def("image_picture.gif", size_in_pixel=(10, 10))
rmsp.add_image(rbeside, insert=(10, 10), size_in_units=(32, 16))
rmsp.add_image(rmoved, insert=(60, 10), size_in_units=(24, 24))
rmsp.add_image(rgif, insert=(0, 40), size_in_units=(10, 10))
run.saveas("images_open_ac1015.dxf")
