"""The walk the listing scripts share: the drawings under the paths given,
read by ezdxf one by one in a small pool of processes, each drawing's
listing written in the order of the paths.

    run(listing, usage)   with sys.argv = [script, OUTPUT, PATH...]

Each PATH is a .dxf file or a folder searched for them (sorted). listing(path)
returns the text of one drawing's block. A drawing whose structure ezdxf's
reader refuses (some part drawings close their header twice) is read by
ezdxf's recovering reader.
"""
import multiprocessing
import os
import sys

import ezdxf
from ezdxf import recover


def layer_name(name):
    """The layer as the import names it: upper case, at most 31 characters."""
    return name.upper()[:31]


def frozen_layers(doc):
    return {layer_name(layer.dxf.name) for layer in doc.layers if layer.is_frozen()}


def read(path):
    try:
        return ezdxf.readfile(path)
    except ezdxf.DXFStructureError:
        return recover.readfile(path)[0]


def refusal(path, error):
    """The block of a drawing that ezdxf cannot read."""
    return "FILE\t%s\t!\t%s\n" % (path, str(error).replace("\n", " "))


def drawings(paths):
    found = []
    for given in paths:
        if os.path.isfile(given):
            found.append(given)
            continue
        for root, _, files in os.walk(given):
            found += [os.path.join(root, f) for f in files if f.lower().endswith(".dxf")]
    return sorted(found)


def run(listing, usage):
    if len(sys.argv) < 3:
        sys.exit("usage: " + usage)
    paths = drawings(sys.argv[2:])
    with multiprocessing.Pool(3) as pool, open(sys.argv[1], "w", encoding="utf-8") as out:
        for block in pool.imap(listing, paths, chunksize=8):
            out.write(block)


def model_inserts(doc):
    """The model-space INSERTs the import translates by its defaults: not
    invisible ones (group 60), not those on frozen layers."""
    frozen = frozen_layers(doc)
    for e in doc.modelspace():
        if e.dxftype() != "INSERT" or e.dxf.get("invisible", 0) == 1:
            continue
        if layer_name(e.dxf.layer) in frozen:
            continue
        yield e
