"""Lists the HATCH entities of DXF drawings as ezdxf reads them, with the
area their boundary paths enclose, for the import's comparison with the
planes it made of them; and the picture files their IMAGEs name.

    list_hatch_areas.py OUTPUT PATH...

Every *.dxf under each path (sorted) that holds a HATCH or an IMAGE gives
one block:

    FILE <tab> path
    H <tab> where <tab> handle <tab> pattern <tab> loops <tab> area
    I <tab> picture file name

where is M (model space), P (a paper-space layout) or B <space> block
name; a hatch the import leaves out by its defaults (invisible, or on a
frozen layer) has a * after it.  loops counts the closed loops of the paths
the import takes: all but text boxes (path flag 8) and paths without edges
or vertices; an edge path whose edges close more than once holds a loop for
each closing.  The area is what the loops enclose by the even-odd rule (a loop
inside an odd number of others is a hole), each loop flattened by ezdxf to
within 1e-4 of its curves.  A drawing that ezdxf cannot read gives
"FILE <tab> path <tab> ! <tab> reason" (the walk: ezdxf_walk.py).
"""
from ezdxf import path as ezpath

from ezdxf_walk import frozen_layers, layer_name, read, refusal, run

TEXT_BOX = 8
FLATTENING = 1e-4


def signed_area(points):
    total = 0.0
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        total += x0 * y1 - x1 * y0
    return total / 2.0


def inside(point, polygon):
    """Whether the point lies inside the polygon (crossings of a ray to +x)."""
    x, y = point
    crossings = False
    for (x0, y0), (x1, y1) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y0 > y) != (y1 > y):
            at = x0 + (y - y0) * (x1 - x0) / (y1 - y0)
            if at > x:
                crossings = not crossings
    return crossings


def nesting(loop, others):
    """How many of the other loops hold this one: a majority of its first
    points decides, so that a point on a shared edge does not."""
    depth = 0
    probes = loop[: min(len(loop), 7)]
    for other in others:
        held = sum(1 for p in probes if inside(p, other))
        if 2 * held > len(probes):
            depth += 1
    return depth


def even_odd_area(loops):
    total = 0.0
    for i, loop in enumerate(loops):
        others = loops[:i] + loops[i + 1:]
        sign = -1.0 if nesting(loop, others) % 2 else 1.0
        total += sign * abs(signed_area(loop))
    return total


def loops_of(hatch):
    """The closed loops of the paths the import takes: an edge path whose
    edges close more than once holds one loop for each closing."""
    loops = []
    for boundary in hatch.paths:
        if boundary.path_type_flags & TEXT_BOX:
            continue
        if not getattr(boundary, "edges", None) and not getattr(boundary, "vertices", None):
            continue
        for piece in ezpath.from_hatch_boundary_path(boundary).sub_paths():
            points = [(v.x, v.y) for v in piece.flattening(FLATTENING)]
            if len(points) > 1 and points[0] == points[-1]:
                points.pop()
            if len(points) >= 3:
                loops.append(points)
    return loops


def hatch_line(doc, hatch, where, frozen):
    left_out = hatch.dxf.get("invisible", 0) == 1 or layer_name(hatch.dxf.layer) in frozen
    loops = loops_of(hatch)
    return "H\t%s%s\t%s\t%s\t%d\t%r\n" % (where, "*" if left_out else "", hatch.dxf.handle,
                                          hatch.dxf.pattern_name, len(loops), even_odd_area(loops))


def listing(path):
    try:
        doc = read(path)
    except Exception as error:  # a drawing ezdxf refuses is reported, not fatal
        return refusal(path, error)
    frozen = frozen_layers(doc)
    out = []
    for block in doc.blocks:
        record = block.block_record
        if record.is_modelspace:
            where = "M"
        elif record.is_any_paperspace:
            where = "P"
        else:
            where = "B " + block.name
        for e in block:
            if e.dxftype() == "HATCH":
                out.append(hatch_line(doc, e, where, frozen))
            elif e.dxftype() == "IMAGE" and e.image_def is not None:
                out.append("I\t%s\n" % e.image_def.dxf.filename)
    if not out:
        return ""
    return "FILE\t%s\n" % path + "".join(out)


def main():
    run(listing, "list_hatch_areas.py OUTPUT PATH...")


if __name__ == "__main__":
    main()
