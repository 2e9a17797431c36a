#!/usr/bin/python3
# Writes the text drawing of the import's tests: TEXT, MTEXT and an
# ARCALIGNEDTEXT in three text styles on the layers WORDS (colour 3) and
# NOTES (colour 6).
#   texts_ac1009.dxf   R12: the TEXTs alone (R12 has no MTEXT)
#   texts_ac1015.dxf   R2000: TEXTs, MTEXTs and the text along an arc
#   texts_ac1032.dxf   R2018 (UTF-8): the same, with a degree sign and an
#                      omega written as themselves rather than as codes
#   mtext_hostile_ac1015.dxf  R2000: MTEXTs no drawing program writes: 40,000
#                      bytes with a code across the 32,768th, 20 nested
#                      braces, codes left unterminated ("\S" without ";",
#                      "\H" without its value, "\U+" cut short), and TEXTs
#                      with cut percent codes (also a seed of the import's
#                      fuzz target: fuzz/regressions/dxf_import)
# The styles:
#   ROMANS   a stroke font, romans.shx
#   BOLDFACE arial.ttf with the extended data of a bold face (1000 "Arial",
#            1071 with bit 25 set)
#   ODDFONT  kurrent.shx, a font file no entry of dxf.ini names
# ezdxf writes no ARCALIGNEDTEXT: its entity is written here by hand into
# the ENTITIES section of the R2000 and R2018 files (angles in radians, as
# the drawing program that makes them writes them).
# Regenerate in this folder with Debian's python3-ezdxf (0.18.1):
#   cd exchange/tests/data && /usr/bin/python3 write_texts_fixture.py
# The tests find the entities by their texts and places below: keep them
# when adding more.
import math

import ezdxf
from ezdxf.enums import TextEntityAlignment

WORDS = {"layer": "WORDS"}
NOTES = {"layer": "NOTES"}


def on(layer, **more):
    attrs = dict(layer)
    attrs.update(more)
    return attrs


def add_styles(doc):
    doc.styles.new("ROMANS", dxfattribs={"font": "romans.shx"})
    bold = doc.styles.new("BOLDFACE", dxfattribs={"font": "arial.ttf"})
    bold.set_extended_font_data("Arial", bold=True)
    doc.styles.new("ODDFONT", dxfattribs={"font": "kurrent.shx"})


def add_texts(msp, modern, utf8):
    # Row y = 130..150: single-line texts of each style, with the percent codes.
    msp.add_text("Stroke %%d %%p %%c", dxfattribs=on(WORDS, style="ROMANS", height=5.0)) \
        .set_placement((10, 140))
    msp.add_text("Bold Arial", dxfattribs=on(WORDS, style="BOLDFACE", height=5.0)) \
        .set_placement((110, 140))
    msp.add_text("Unmapped", dxfattribs=on(WORDS, style="ODDFONT", height=4.0)) \
        .set_placement((160, 140))
    # Row y = 100..120: justified, rotated and fitted texts.
    msp.add_text("Centred", dxfattribs=on(WORDS, style="ROMANS", height=4.0)) \
        .set_placement((30, 115), align=TextEntityAlignment.CENTER)
    msp.add_text("Right 30", dxfattribs=on(WORDS, style="ROMANS", height=4.0, rotation=30.0)) \
        .set_placement((100, 105), align=TextEntityAlignment.RIGHT)
    msp.add_text("Middle", dxfattribs=on(WORDS, style="ROMANS", height=4.0)) \
        .set_placement((130, 115), align=TextEntityAlignment.MIDDLE)
    msp.add_text("Top left", dxfattribs=on(WORDS, style="ROMANS", height=4.0)) \
        .set_placement((160, 120), align=TextEntityAlignment.TOP_LEFT)
    msp.add_text("Aligned", dxfattribs=on(WORDS, style="ROMANS", height=4.0)) \
        .set_placement((10, 100), (60, 100), align=TextEntityAlignment.ALIGNED)
    if modern:
        # Greek capital omega: a Unicode escape, or the letter itself in UTF-8.
        omega = "\u03a9" if utf8 else "\\U+03A9"
        msp.add_text("Omega " + omega, dxfattribs=on(WORDS, style="ROMANS", height=4.0)) \
            .set_placement((130, 95))


def add_mtexts(msp, utf8):
    # Row y = 20..80: paragraphs in a box of width 80, with height, font,
    # underline and stacked fraction groups.
    degree = "\u00b0" if utf8 else "%%d"
    boxed = msp.add_mtext(
        "First line of a boxed note that breaks into lines\\P"
        "\\H2x;Twice\\H0.5x; high\\P"
        "{\\fArial|b1|i0;Bold face} and \\Lunderlined\\l words\\P"
        "Half \\S1/2; inch, 45" + degree + " %%p0.1 %%c20",
        dxfattribs=on(NOTES, style="ROMANS", char_height=3.5, width=80.0))
    boxed.dxf.insert = (10, 80)
    boxed.dxf.attachment_point = 1
    # No box: one line per paragraph, in the style of no mapped font.
    free = msp.add_mtext("Odd font\\PSecond paragraph",
                         dxfattribs=on(NOTES, style="ODDFONT", char_height=3.0))
    free.dxf.insert = (110, 60)
    free.dxf.attachment_point = 5
    # The bold TrueType style, rotated.
    turned = msp.add_mtext("Turned {\\Oover\\o} text",
                           dxfattribs=on(NOTES, style="BOLDFACE", char_height=3.0,
                                         rotation=90.0))
    turned.dxf.insert = (200, 20)
    if utf8:
        msp.add_mtext("Omega \u03a9 sign", dxfattribs=on(NOTES, style="ROMANS", char_height=3.0)) \
            .dxf.insert = (110, 30)


def arc_text_entity(handle, owner):
    # Along the upper half of a circle of radius 20 about (150, 40), the
    # text on its outer (convex) side, read left to right.
    groups = [
        (0, "ARCALIGNEDTEXT"), (5, handle), (330, owner), (100, "AcDbEntity"), (8, "WORDS"),
        (100, "AcDbArcAlignedText"), (1, "ALONG THE ARC"), (2, "romans.shx"), (3, ""),
        (7, "ROMANS"), (10, 150.0), (20, 40.0), (30, 0.0), (40, 20.0), (41, 1.0), (42, 3.0),
        (43, 0.0), (44, 0.0), (45, 0.0), (46, 0.0), (50, 0.0), (51, math.pi),
        (70, 0), (71, 1), (72, 4), (73, 1), (74, 0), (75, 0), (76, 0), (77, 0), (78, 0),
        (79, 1), (90, 256), (280, 1),
    ]
    return "".join("%3d\n%s\n" % (code, value) for code, value in groups)


def add_arc_text(path, handle, owner):
    with open(path, "r", encoding="utf-8", newline="") as f:
        text = f.read()
    start = text.index("ENTITIES\n")
    end = text.index("  0\nENDSEC\n", start)
    text = text[:end] + arc_text_entity(handle, owner) + text[end:]
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)


def write(version, name):
    doc = ezdxf.new(version)
    doc.layers.add("WORDS", color=3)
    doc.layers.add("NOTES", color=6)
    doc.header["$EXTMIN"] = (0.0, 0.0, 0.0)
    doc.header["$EXTMAX"] = (210.0, 150.0, 0.0)
    add_styles(doc)
    msp = doc.modelspace()
    modern = version != "R12"
    add_texts(msp, modern, version == "R2018")
    if modern:
        add_mtexts(msp, version == "R2018")
        # A handle of its own, taken before the header's seed is written.
        handle = doc.entitydb.next_handle()
        owner = msp.layout_key
    doc.saveas(name)
    if modern:
        add_arc_text(name, handle, owner)


def hostile_mtext():
    long_text = "{" * 20 + "\\H2x;deep" + "word " * 6545
    long_text += "\\fArial|b1|i0;" + "x" * 7230 + "}" * 3 + "\\S3/4" + "{\\L" + "\\U+03"
    return long_text


def write_hostile(name):
    doc = ezdxf.new("R2000")
    add_styles(doc)
    msp = doc.modelspace()
    msp.add_mtext(hostile_mtext(), dxfattribs={"style": "ROMANS", "char_height": 2.5,
                                               "width": 60.0}).dxf.insert = (0, 100)
    for short in ("\\S1/2", "{{{\\H", "\\f", "\\U+", "\\U+03A", "\\P\\P\\", "%%", "\\"):
        msp.add_mtext(short, dxfattribs={"style": "BOLDFACE", "char_height": 2.5}) \
            .dxf.insert = (0, 50)
    for short in ("%%", "%%9", "%%999", "%%u%%o", "\\U+", "\\U+03A"):
        msp.add_text(short, dxfattribs={"style": "ROMANS", "height": 2.5}).set_placement((0, 20))
    doc.saveas(name)


write("R12", "texts_ac1009.dxf")
write("R2000", "texts_ac1015.dxf")
write("R2018", "texts_ac1032.dxf")
write_hostile("mtext_hostile_ac1015.dxf")
