#!/usr/bin/python3
# Writes the drawing of the text-style tests:
#   text_styles_ac1015.dxf  the Standard style (txt, height 0) and these
#       styles, in this order after ezdxf's own (STANDARD, OpenSans...):
#       ROMANS (romans.shx, height 2.5, width 0.8, oblique 15), SYMBOLS
#       (big font as_sym.shx), SPECIAL (big font spec.shx), EXTRA (big font
#       extfont.shx), CHINESE (big font chineset.shx), BOLDARIAL (arial.ttf,
#       face "Arial" bold, flags 34), ITALICTIMES (times.ttf, face "Times New
#       Roman" italic, flags 18), LIBERATION (LiberationSans-Regular.ttf,
#       no face), FOLDERED (font "C:\fonts\isocp.shx"), LONGFONT (a font name
#       of 40 characters), LONGFACE (a face of 50 characters), GREEKS
#       (greeks.shx), then FILL001 .. FILL100 (simplex.shx): 101 styles and
#       more in all, so that the table's limit of 100 is passed.
# Regenerate in this folder with Debian's python3-ezdxf (0.18.1):
#   cd exchange/tests/data && /usr/bin/python3 write_text_styles_fixture.py
import ezdxf

BOLD = 1 << 25
ITALIC = 1 << 24


def style(doc, name, font, **more):
    attribs = {"font": font}
    attribs.update(more)
    return doc.styles.new(name, dxfattribs=attribs)


def text_styles():
    doc = ezdxf.new("R2000")
    for existing in [s.dxf.name for s in doc.styles if s.dxf.name.upper() != "STANDARD"]:
        doc.styles.remove(existing)
    standard = doc.styles.get("STANDARD")
    standard.dxf.font = "txt"
    standard.dxf.height = 0
    style(doc, "ROMANS", "romans.shx", height=2.5, width=0.8, oblique=15)
    style(doc, "SYMBOLS", "txt.shx", bigfont="as_sym.shx")
    style(doc, "SPECIAL", "txt.shx", bigfont="spec.shx")
    style(doc, "EXTRA", "txt.shx", bigfont="extfont.shx")
    style(doc, "CHINESE", "txt.shx", bigfont="chineset.shx")
    style(doc, "BOLDARIAL", "arial.ttf").set_xdata("ACAD", [(1000, "Arial"), (1071, BOLD | 34)])
    style(doc, "ITALICTIMES", "times.ttf").set_xdata(
        "ACAD", [(1000, "Times New Roman"), (1071, ITALIC | 18)])
    style(doc, "LIBERATION", "LiberationSans-Regular.ttf")
    style(doc, "FOLDERED", "C:\\fonts\\isocp.shx")
    style(doc, "LONGFONT", "f" * 36 + ".shx")
    style(doc, "LONGFACE", "arial.ttf").set_xdata("ACAD", [(1000, "F" * 50), (1071, 34)])
    style(doc, "GREEKS", "greeks.shx")
    for n in range(1, 101):
        style(doc, "FILL%03d" % n, "simplex.shx")
    doc.saveas("text_styles_ac1015.dxf")


text_styles()
