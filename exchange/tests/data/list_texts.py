"""Lists the model-space TEXTs and MTEXTs of DXF drawings as ezdxf reads
them, for the import's comparison with the symbol strings it made of each.

    list_texts.py OUTPUT PATH...

Each PATH is a .dxf file or a folder searched for them; every drawing
(sorted) gives one block:

    FILE <tab> path
    T <tab> LAYER <tab> PLAIN <tab> RAW     a TEXT
    M <tab> LAYER <tab> PLAIN <tab> RAW     an MTEXT

in the order of the drawing's model space, the layer named as the import
names it (upper case, at most 31 characters). PLAIN is ezdxf's
plain_text() of the entity (for an MTEXT the full parse, fast=False, whose
paragraphs end in a line feed), with the Unicode escapes "\\U+XXXX" that
plain_text() leaves as they are turned into their characters; RAW is the
entity's text as the file holds it. Backslashes, tabs, carriage returns and
line feeds in both are written as "\\\\", "\\t", "\\r" and "\\n". Entities the
import leaves out by its defaults are left out here too: invisible ones
(group 60) and those on frozen layers. A drawing that ezdxf cannot read
gives "FILE <tab> path <tab> ! <tab> reason" (the walk: ezdxf_walk.py).
"""
import re

from ezdxf_walk import frozen_layers, layer_name, read, refusal, run

UNICODE_ESCAPE = re.compile(r"\\U\+([0-9A-Fa-f]{4})")


def unescaped(text):
    return UNICODE_ESCAPE.sub(lambda m: chr(int(m.group(1), 16)), text)


def written(text):
    return (text.replace("\\", "\\\\").replace("\t", "\\t").replace("\r", "\\r")
            .replace("\n", "\\n"))


def listing(path):
    try:
        doc = read(path)
    except Exception as error:  # a drawing ezdxf refuses is reported, not fatal
        return refusal(path, error)
    frozen = frozen_layers(doc)
    out = ["FILE\t%s\n" % path]
    for e in doc.modelspace():
        kind = e.dxftype()
        if kind not in ("TEXT", "MTEXT") or e.dxf.get("invisible", 0) == 1:
            continue
        layer = layer_name(e.dxf.layer)
        if layer in frozen:
            continue
        if kind == "TEXT":
            raw, plain = e.dxf.text, e.plain_text()
        else:
            raw, plain = e.text, e.plain_text(fast=False)
        out.append("%s\t%s\t%s\t%s\n" % (kind[0], layer, written(unescaped(plain)), written(raw)))
    return "".join(out)


def main():
    run(listing, "list_texts.py OUTPUT PATH...")


if __name__ == "__main__":
    main()
