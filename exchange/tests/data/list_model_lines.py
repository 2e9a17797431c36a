"""Lists the model-space LINEs and POINTs of DXF drawings as ezdxf reads
them, for the import's comparison with what it made of each drawing.

    list_model_lines.py OUTPUT FOLDER...

Every *.dxf under each folder (sorted) gives one block:

    FILE <tab> path <tab> $ACADVER of the header, or - when it has none
    L <tab> LAYER <tab> x1 y1 z1 x2 y2 z2
    P <tab> LAYER <tab> x y z

with the layer named as the import names it (upper case, at most 31
characters).  Entities the import leaves out by its defaults are left out
here too: invisible ones (group 60) and those on frozen layers.  A drawing
that ezdxf cannot read, even by its recovering reader, gives
"FILE <tab> path <tab> ! <tab> reason" (the walk: ezdxf_walk.py).
"""
from ezdxf_walk import frozen_layers, layer_name, read, refusal, run


def listing(path):
    try:
        doc = read(path)
    except Exception as error:  # a drawing ezdxf refuses is reported, not fatal
        return refusal(path, error)
    release = doc.header.get("$ACADVER", None)
    # ezdxf puts AC1009 in when the header lacks it: say whether the file has it.
    if not header_has_acadver(path):
        release = "-"
    frozen = frozen_layers(doc)
    out = ["FILE\t%s\t%s\n" % (path, release)]
    for e in doc.modelspace():
        kind = e.dxftype()
        if kind not in ("LINE", "POINT"):
            continue
        if e.dxf.get("invisible", 0) == 1:
            continue
        layer = layer_name(e.dxf.layer)
        if layer in frozen:
            continue
        if kind == "LINE":
            s, t = e.dxf.start, e.dxf.end
            out.append("L\t%s\t%r %r %r %r %r %r\n" % (layer, s.x, s.y, s.z, t.x, t.y, t.z))
        else:
            p = e.dxf.location
            out.append("P\t%s\t%r %r %r\n" % (layer, p.x, p.y, p.z))
    return "".join(out)


def header_has_acadver(path):
    with open(path, "rb") as f:
        return b"$ACADVER" in f.read().upper()


def main():
    run(listing, "list_model_lines.py OUTPUT FOLDER...")


if __name__ == "__main__":
    main()
