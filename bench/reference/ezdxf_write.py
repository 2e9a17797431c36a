"""Writes the entities of the DXF export benchmark with ezdxf (Debian's
python3-ezdxf, run by /usr/bin/python3), for context: a release 2018 DXF of
COUNT entities, LINEs from each point of a chain to the next as the
benchmark's drawing holds them, on layer "0". Prints the entity count and
the seconds of building and saving the document (the interpreter's start
and the import of ezdxf left out).

    ezdxf_write.py FILE COUNT
"""
import sys
import time

import ezdxf


def main():
    path, count = sys.argv[1], int(sys.argv[2])
    start = time.perf_counter()
    doc = ezdxf.new("R2018")
    msp = doc.modelspace()
    previous = (0.0, 0.0, 0.0)
    for i in range(1, count + 1):
        point = (float(i), float(i % 100), 0.0)
        msp.add_line(previous, point)
        previous = point
    doc.saveas(path)
    seconds = time.perf_counter() - start
    print("%d %f" % (len(msp), seconds))


if __name__ == "__main__":
    main()
