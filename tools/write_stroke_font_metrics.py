#!/usr/bin/python3
# Writes exchange/stroke_font_metrics_table.cpp: the glyph metrics of the
# faces the shipped stroke fonts are drawn from, measured as
# tools/write_symbol_files draws them (the text height is 4000 units, which
# the capitals span unless the face's widest glyph makes it smaller; each
# glyph's left bound is its origin). Per character 32..127: glyph
# width, advance, left bearing and the glyph's top above the base line, in
# text heights. A glyph without strokes (the blank) is as wide as its
# advance. "|", "~" and "`" carry the degree, plus-minus and diameter signs
# that the symbol files draw in their place.
#   /usr/bin/python3 tools/write_stroke_font_metrics.py /usr/share/hershey-fonts \
#       > exchange/stroke_font_metrics_table.cpp && scripts/format
import sys

FACES = ["rowmans", "rowmant", "rowmand", "futural", "cursive", "scriptc"]
CAP_UNITS = 4000  # the text height in the symbol files' units
LEFT_MARGIN, MAX_DRAW_X = 100, 6399
SIGNS = {"|": 0.4, "~": 0.7, "`": 0.96}  # the signs' shape widths, in cap heights


def read_jhf(path):
    glyphs, pending = [], ""
    for line in open(path, encoding="latin-1"):
        pending += line.rstrip("\r\n")
        if len(pending) < 8:
            continue
        pairs = int(pending[5:8])
        if len(pending) < 8 + 2 * pairs:
            continue
        left, right = ord(pending[8]) - ord("R"), ord(pending[9]) - ord("R")
        points = []
        for i in range(1, pairs):
            a, b = pending[8 + 2 * i], pending[9 + 2 * i]
            if a == " " and b == "R":
                continue
            points.append((ord(a) - ord("R"), ord(b) - ord("R")))
        glyphs.append((left, right, points))
        pending = ""
    return glyphs


def metrics(glyphs):
    # The scale of the tool: capitals of 4000 units, unless a glyph would
    # then reach past the widest stored code.
    h = glyphs[ord("H") - 32][2]
    top, base = min(p[1] for p in h), max(p[1] for p in h)
    scale = CAP_UNITS / (base - top)
    for left, right, points in glyphs:
        lo = min([left] + [p[0] for p in points])
        hi = max([right] + [p[0] for p in points])
        if hi > lo:
            scale = min(scale, (MAX_DRAW_X - 2.0 * LEFT_MARGIN) / (hi - lo))
    cap = (base - top) * scale
    rows = []
    for code, (left, right, points) in enumerate(glyphs[:96], start=32):
        advance = max(round((right - left) * scale), 1) / CAP_UNITS
        char = chr(code)
        if char in SIGNS:
            w = SIGNS[char]
            rows.append((w * cap / CAP_UNITS, round((w + 0.2) * cap) / CAP_UNITS,
                         0.1 * cap / CAP_UNITS, cap / CAP_UNITS))
        elif not points:
            rows.append((advance, advance, 0.0, 0.0))
        else:
            lo, hi = min(p[0] for p in points), max(p[0] for p in points)
            high = (base - min(p[1] for p in points)) * scale / CAP_UNITS
            rows.append(((hi - lo) * scale / CAP_UNITS, advance, (lo - left) * scale / CAP_UNITS,
                         high))
    return rows


def main():
    folder = sys.argv[1]
    out = sys.stdout
    out.write("// Written by tools/write_stroke_font_metrics.py from the Hershey faces the\n")
    out.write("// shipped stroke fonts are drawn from; do not edit.\n")
    out.write('#include "exchange/stroke_font_metrics.h"\n\n')
    out.write("namespace yv::stroke_metrics {\n\n")
    out.write("const Glyph_Metrics kFaceMetrics[kFaces][kGlyphs] = {\n")
    for face in FACES:
        out.write(f"    // {face}\n    {{\n")
        for w, a, l, t in metrics(read_jhf(f"{folder}/{face}.jhf")):
            out.write(f"        {{{w:.4f}, {a:.4f}, {l:.4f}, {t:.4f}}},\n")
        out.write("    },\n")
    out.write("};\n\n}  // namespace yv::stroke_metrics\n")


main()
