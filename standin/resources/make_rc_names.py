"""Gives the resource compiler, which knows only macros, the ids that the C++ headers name.

Usage: make_rc_names.py OUTPUT HEADER...

`qv::text::PageTitle` becomes `text_PageTitle` and `qv::ctl::page::Add` becomes `page_Add`, so that each
number is written down once.
"""

import re
import sys
from pathlib import Path

NAMESPACE = re.compile(r"namespace (?:\w+::)*(\w+)")
CONSTANT = re.compile(r"inline constexpr \S+ (\w+) = (\d+);")


def macros(header):
    prefix = None
    for line in header.read_text(encoding="utf-8").splitlines():
        if namespace := NAMESPACE.match(line):
            prefix = namespace[1]
        elif constant := CONSTANT.match(line):
            yield f"#define {prefix}_{constant[1]} {constant[2]}\n"


if __name__ == "__main__":
    output, *headers = map(Path, sys.argv[1:])
    output.write_text("".join(macro for header in headers for macro in macros(header)))
