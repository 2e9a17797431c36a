#!/usr/bin/python3
# Writes the drawings of the text entity tests; every TEXT names itself by
# its string, each at a place of its own:
#   text_entities_ac1015.dxf  TEXTs: each horizontal (72) and vertical (73)
#       justification, aligned and fit on a level base line, middle (72 = 4),
#       rotated by 30 and -30 degrees, generation flags 2, 4 and 6, oblique
#       15 degrees, a width factor of 0.5, an extrusion (0.6 0 0.8), a blank
#       text, a text of 300 characters, a text in the style ROMANS
#       (romans.shx), a text at z 2e9
#   paper_layers_ac1015.dxf  a layer P_S_WALLS that no entity uses
#   no_paper_layers_ac1015.dxf  the layers 0 and WALLS only
# Regenerate in this folder with Debian's python3-ezdxf (0.18.1):
#   cd exchange/tests/data && /usr/bin/python3 write_text_entities_fixture.py
import ezdxf

HORIZONTAL = {0: "L", 1: "C", 2: "R"}
VERTICAL = {0: "B", 1: "b", 2: "M", 3: "T"}


def text(msp, string, insert, align=None, **attribs):
    attribs.setdefault("height", 2.0)
    attribs["insert"] = insert
    if align is not None:
        attribs["align_point"] = align
    return msp.add_text(string, dxfattribs=attribs)


def justified(msp):
    # "J" + column letter + row letter: at (10 x column, 10 x row), its
    # alignment point 5 further right and 1 higher.
    for h, hname in HORIZONTAL.items():
        for v, vname in VERTICAL.items():
            x, y = 10.0 * h, 10.0 * v
            text(msp, "J" + hname + vname, (x, y), (x + 5, y + 1), halign=h, valign=v)
    text(msp, "ALIGNED", (0, 100), (20, 100), halign=3)
    text(msp, "FIT", (0, 110), (30, 110), halign=5)
    text(msp, "MIDDLE", (0, 120), (8, 121), halign=4)


def shaped(msp):
    text(msp, "ROT30", (100, 0), rotation=30)
    text(msp, "ROTM30", (100, 10), rotation=-30)
    text(msp, "GEN2", (100, 20), text_generation_flag=2, width=0.8)
    text(msp, "GEN4", (100, 30), text_generation_flag=4, width=0.8)
    text(msp, "GEN6", (100, 40), text_generation_flag=6, width=0.8)
    text(msp, "OBLIQUE", (100, 50), oblique=15)
    text(msp, "NARROW", (100, 60), width=0.5)
    text(msp, "TILTED", (1, 2, 3), extrusion=(0.6, 0, 0.8))
    text(msp, "   ", (100, 80))
    text(msp, "X" * 300, (100, 90))
    text(msp, "ROMANS", (100, 100), style="ROMANS")
    text(msp, "FARZ", (100, 110, 2e9))


def texts(name):
    doc = ezdxf.new("R2000")
    doc.styles.new("ROMANS", dxfattribs={"font": "romans.shx"})
    msp = doc.modelspace()
    justified(msp)
    shaped(msp)
    doc.saveas(name)


def layers(name, names):
    doc = ezdxf.new("R2000")
    for n in names:
        doc.layers.new(n)
    doc.modelspace().add_line((0, 0), (1, 1), dxfattribs={"layer": "WALLS"})
    doc.saveas(name)


texts("text_entities_ac1015.dxf")
layers("paper_layers_ac1015.dxf", ["WALLS", "P_S_WALLS"])
layers("no_paper_layers_ac1015.dxf", ["WALLS"])
