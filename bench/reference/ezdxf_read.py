"""The ezdxf reference of the DXF import benchmark: ezdxf.readfile of the
file, then a count of its model-space entities.  Prints the count and the
seconds the read took.  Run by Debian's /usr/bin/python3 (python3-ezdxf).

    ezdxf_read.py FILE
"""
import sys
import time

import ezdxf

start = time.perf_counter()
doc = ezdxf.readfile(sys.argv[1])
seconds = time.perf_counter() - start
print(len(doc.modelspace()), "%.6f" % seconds)
