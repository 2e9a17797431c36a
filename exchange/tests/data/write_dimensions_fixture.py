# Writes dimensions_ac1015.dxf: dimension styles (ticks, arrow blocks, a
# style whose DIMSCALE is 0, suppressed extension lines, tolerances), the
# header's dimension variables, and a dimension of each kind with its block
# rendered: rotated, rotated at 200 degrees, aligned, angular by two lines,
# angular by three points, diameter, radius and ordinate; override texts
# "word <> unit", "text" and "", overrides in extended data, a dimension of
# an unknown style, one with a text rotation and one whose block is empty.
# Run with Debian's /usr/bin/python3 (python3-ezdxf 0.18.1).
import ezdxf

doc = ezdxf.new("R2000", setup=False)
header = doc.header
header["$DIMSCALE"] = 2.5
header["$DIMASZ"] = 0.3
header["$DIMTXT"] = 0.25
header["$DIMGAP"] = 0.05
header["$DIMLFAC"] = 1.5
header["$DIMCLRD"] = 5
header["$DIMCLRT"] = 6
header["$DIMTSZ"] = 0.0
header["$DIMEXO"] = 0.125

doc.layers.add("DIMS", color=2)

styles = doc.dimstyles
ticks = styles.new("YV_TICKS")
ticks.set_arrows(blk="DOT")
ticks.dxf.dimtsz = 0.1  # after the arrows: setting them clears the ticks
ticks.dxf.dimtxt = 0.2
ticks.dxf.dimasz = 0.4
arrows = styles.new("YV_ARROWS")
arrows.dxf.dimasz = 0.5
arrows.dxf.dimtxt = 0.35
arrows.dxf.dimgap = 0.2
arrows.dxf.dimlfac = 2.0
arrows.dxf.dimclrd = 1
arrows.dxf.dimclrt = 3
arrows.dxf.dimexo = 0.1
arrows.set_arrows(blk="OPEN90")
zero = styles.new("YV_ZERO")
zero.dxf.dimscale = 0.0
zero.dxf.dimse1 = 1
zero.dxf.dimse2 = 1
zero.dxf.dimclrd = 4
zero.dxf.dimclrt = 4
tol = styles.new("YV_TOL")
tol.dxf.dimtol = 1
tol.dxf.dimtp = 0.01
tol.dxf.dimtm = 0.02
tol.dxf.dimtzin = 8
tol.set_arrows(blk1="ARCHTICK", blk2="ARCHTICK")

msp = doc.modelspace()
a = {"layer": "DIMS"}
# Rotated linear dimensions: horizontal with an override text around the
# measurement, and at 200 degrees.
msp.add_linear_dim(base=(0, 3), p1=(0, 0), p2=(10, 0), text="about <> mm",
                   dimstyle="YV_ARROWS", dxfattribs=a).render()
msp.add_linear_dim(base=(20, 3), p1=(20, 0), p2=(30, 2), angle=200,
                   dimstyle="YV_TICKS", text="text", dxfattribs=a).render()
aligned = msp.add_aligned_dim(p1=(40, 0), p2=(50, 5), distance=2,
                              dimstyle="YV_ZERO", text="", dxfattribs=a)
aligned.render()
aligned.dimension.dxf.dimtype = 33  # ezdxf writes it as a rotated one
msp.add_angular_dim_2l(base=(65, 5), line1=((60, 0), (70, 0)),
                       line2=((60, 0), (67, 7)), dimstyle="YV_TOL",
                       dxfattribs=a).render()
msp.add_angular_dim_3p(base=(85, 5), center=(80, 0), p1=(90, 0), p2=(80, 10),
                       dimstyle="Standard", dxfattribs=a).render()
msp.add_diameter_dim(center=(100, 0), radius=5, angle=45, dimstyle="Standard",
                     dxfattribs=a).render()
msp.add_radius_dim(center=(120, 0), radius=5, angle=30, dimstyle="Standard",
                   dxfattribs=a).render()
msp.add_ordinate_dim(feature_location=(140, 5), offset=(3, 2), dtype=0,
                     dimstyle="Standard", dxfattribs=a).render()
# Overrides carried in the entity's extended data.
msp.add_linear_dim(base=(0, 23), p1=(0, 20), p2=(10, 20), dimstyle="YV_ARROWS",
                   override={"dimscale": 3.0, "dimlfac": 0.5, "dimtxt": 0.6,
                             "dimgap": 0.3, "dimclrd": 2, "dimclrt": 2,
                             "dimtzin": 4, "dimasz": 0.7, "dimsah": 1,
                             "dimpost": "<> cm", "dimblk": "DOT"},
                   dxfattribs=a).render()
# A text rotation: shown through its block.
msp.add_linear_dim(base=(20, 23), p1=(20, 20), p2=(30, 20), text_rotation=30,
                   dimstyle="Standard", dxfattribs=a).render()
# A style the table lacks.
unknown = msp.add_linear_dim(base=(40, 23), p1=(40, 20), p2=(50, 20),
                             dimstyle="Standard", dxfattribs=a)
unknown.render()
unknown.dimension.dxf.dimstyle = "YV_MISSING"
# An empty dimension block.
empty = doc.blocks.new_anonymous_block("D")
msp.new_entity("DIMENSION", dxfattribs={
    "layer": "DIMS", "geometry": empty.name, "dimstyle": "Standard",
    "defpoint": (60, 23), "text_midpoint": (65, 24), "defpoint2": (60, 20),
    "defpoint3": (70, 20), "dimtype": 32})
doc.saveas("dimensions_ac1015.dxf")
