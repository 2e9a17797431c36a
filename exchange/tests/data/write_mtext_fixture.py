# Multi-line texts for the MTEXT reader's tests: paragraphs, box widths
# with line breaks, the nine attachment points, exact line spacing, a
# text seen from below, blank texts, long texts and a reactive text.
#
# Regenerate in this folder with Debian's python3-ezdxf (0.18.1):
#   /usr/bin/python3 write_mtext_fixture.py
import ezdxf


def mtext(msp, layer, text, **attribs):
    attribs.setdefault("char_height", 1.0)
    attribs.setdefault("insert", (0, 0, 0))
    attribs["layer"] = layer
    msp.add_mtext(text, dxfattribs=attribs)


def layout_cases(msp):
    mtext(msp, "PARAGRAPHS", "ABC\\PDEF", attachment_point=9)
    mtext(msp, "DESCENDERS", "ABC\\Pgjy", attachment_point=9)
    mtext(msp, "LOWER_P", "one\\ptwo\\Pthree")
    mtext(msp, "NO_BOX", "one two three four")
    mtext(msp, "BOX", "aaaa bbbb cccc dddd", width=4.5)
    mtext(msp, "BOX_TWO_WORDS", "aa bb cccccccc", width=6.0)
    mtext(msp, "LONG_WORD", "abcdefghijkl xyz", width=3.0)
    mtext(msp, "EMPTY_PARAGRAPH", "A\\P\\PB")
    mtext(msp, "TRAILING_RIGHT", "AB   \\PCD ", attachment_point=3)
    mtext(msp, "TRAILING_LEFT", "AB   \\PCD ", attachment_point=1)
    mtext(msp, "SPACING_EXACT", "A\\PB\\PC", line_spacing_style=2, line_spacing_factor=1.5)
    mtext(msp, "ROTATED", "AB", text_direction=(0, 1, 0), insert=(5, 5, 0))
    mtext(msp, "ROTATION_ONLY", "AB", rotation=30)
    mtext(msp, "MIRRORED", "AB", extrusion=(0, 0, -1), insert=(3, 4, 0))
    mtext(msp, "BLANK", " ")
    mtext(msp, "DOUBLED_BACKSLASH", "a\\\\Pb")
    for point in range(1, 10):
        mtext(msp, f"ATTACH_{point}", "AB\\PCD", char_height=2.0, insert=(10, 20, 0),
              attachment_point=point)


doc = ezdxf.new("R2000")
doc.styles.new("NARROWS", dxfattribs={"font": "romans.shx", "width": 0.8})
layout_cases(doc.modelspace())
mtext(doc.modelspace(), "STYLED", "(A)", style="NARROWS")
doc.saveas("mtext_ac1015.dxf")

# 40,000 bytes in one MTEXT: held in 250-byte long-text items.
doc = ezdxf.new("R2000")
mtext(doc.modelspace(), "LONG", "word " * 8000, width=100.0)
doc.saveas("mtext_long_ac1015.dxf")
