# Writes text_codes_ac1015.dxf: TEXT and MTEXT contents with control and
# formatting codes, as ezdxf writes them (non-ASCII characters become
# "\U+XXXX" escapes in an AC1015 file, long MTEXT contents are split
# into groups 3 of 250 characters).
# Run: /usr/bin/python3 write_text_codes_fixture.py (writes beside itself).
import os
import ezdxf

doc = ezdxf.new("R2000")
msp = doc.modelspace()
texts = [
    "90%%d %%p0.5 %%c20",
    "%%065%%300 %%%",
    "a%%Ob%%oc",
    "\u00b1 \u03a9",
]
for i, t in enumerate(texts):
    msp.add_text(t, dxfattribs={"insert": (0, -i)})
mtexts = [
    r"{\L ab} c",
    "\\fArial|b1|i0;Bold\\P\\H2x;big",
    r"1\S1#2; \A1;\S3^ 4;",
    "a\\~b\tc",
    "\u00b0 \u2205 \u0416",
    # Long enough for three groups 3, with codes across their ends.
    "".join("{\\H1.5x;%03d\\S1/2;}" % i for i in range(40)),
]
for i, t in enumerate(mtexts):
    msp.add_mtext(t, dxfattribs={"insert": (10, -i), "char_height": 1.0})
doc.saveas(os.path.join(os.path.dirname(os.path.abspath(__file__)), "text_codes_ac1015.dxf"))
