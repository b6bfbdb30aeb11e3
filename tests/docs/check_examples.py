#!/usr/bin/env python3
"""Checks that every example shown in the manual equals its program under examples/.

A page of docs/ shows an example as the line <!-- example: examples/NAME.cpp --> directly followed by a
```cpp block; the block must equal the named file byte for byte, and the file must exist (CMake builds every
examples/*.cpp, so a shown example is a program that compiles). Every page of docs/ is checked, whoever
wrote it. Exits with 1 and one message per fault, naming the page, its line and the file.

Usage: check_examples.py [--update] [ROOT]
  ROOT      the repository's root (default: two folders above this script)
  --update  rewrite every marked block from its file instead of checking (for the pages' authors)
"""
import argparse
import pathlib
import re
import sys

MARKER = re.compile(r"^<!-- example: (\S+) -->$")
# A line that starts like a marker; a line matching this but not MARKER is a misspelt marker.
LOOSE_MARKER = re.compile(r"^\s*<!--\s*example\s*:", re.IGNORECASE)
EXAMPLE_PATH = re.compile(r"^examples/[A-Za-z0-9_]+\.cpp$")
FENCE_OPEN = "```cpp"
FENCE_CLOSE = "```"


def marked_blocks(lines):
    """Yields (marker line index, named path, block start, block end or None) for every marker of a page.

    The block's content is lines[start:end]; end is None when no ```cpp block follows the marker or the
    block is never closed (start is then None too when the fence is missing)."""
    for index, line in enumerate(lines):
        match = MARKER.match(line.rstrip("\n"))
        if not match:
            continue
        opener = index + 1
        if opener >= len(lines) or lines[opener].rstrip("\n") != FENCE_OPEN:
            yield index, match.group(1), None, None
            continue
        end = opener + 1
        while end < len(lines) and lines[end].rstrip("\n") != FENCE_CLOSE:
            end += 1
        yield index, match.group(1), opener + 1, end if end < len(lines) else None


def first_difference(shown, actual):
    """A description of the first line where the block and the file differ."""
    shown_lines, actual_lines = shown.splitlines(), actual.splitlines()
    for number, (a, b) in enumerate(zip(shown_lines, actual_lines), start=1):
        if a != b:
            return f"first difference at line {number} of the file: shown {a!r}, file has {b!r}"
    if len(shown_lines) < len(actual_lines):
        return (f"the block has {len(shown_lines)} lines, the file goes on with line {len(shown_lines) + 1} "
                f"{actual_lines[len(shown_lines)]!r}")
    if len(shown_lines) > len(actual_lines):
        return (f"the file has {len(actual_lines)} lines, the block goes on with "
                f"{shown_lines[len(actual_lines)]!r}")
    return "the lines are equal but their ends differ (a carriage return, or the file's last line feed)"


def check_page(root, page):
    """The faults of one page, as messages."""
    name = page.relative_to(root).as_posix()
    lines = page.read_text(encoding="utf-8").splitlines(keepends=True)
    faults = [f"{name}:{index + 1}: malformed example marker {line.strip()!r}; write "
              f"<!-- example: examples/NAME.cpp --> alone on its line"
              for index, line in enumerate(lines)
              if LOOSE_MARKER.search(line) and not MARKER.match(line.rstrip("\n"))]
    for marker, path, start, end in marked_blocks(lines):
        where = f"{name}:{marker + 1}: example {path}"
        if not EXAMPLE_PATH.match(path):
            faults.append(f"{where}: the path must have the form examples/NAME.cpp")
            continue
        source = root / path
        if not source.is_file():
            faults.append(f"{where}: the file does not exist")
            continue
        if start is None:
            faults.append(f"{where}: the marker is not directly followed by a {FENCE_OPEN} line")
            continue
        if end is None:
            faults.append(f"{where}: the {FENCE_OPEN} block is never closed")
            continue
        shown, actual = "".join(lines[start:end]), source.read_text(encoding="utf-8")
        if shown != actual:
            faults.append(f"{where}: the block differs from the file; {first_difference(shown, actual)}")
    return faults


def update_page(root, page):
    """Rewrites every well-formed marked block of the page from its file; returns whether it changed."""
    lines = page.read_text(encoding="utf-8").splitlines(keepends=True)
    replacements = [(start, end, (root / path).read_text(encoding="utf-8").splitlines(keepends=True))
                    for _, path, start, end in marked_blocks(lines)
                    if end is not None and EXAMPLE_PATH.match(path) and (root / path).is_file()]
    updated = list(lines)
    for start, end, content in reversed(replacements):
        updated[start:end] = content
    if updated != lines:
        page.write_text("".join(updated), encoding="utf-8")
    return updated != lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter, epilog=__doc__)
    parser.add_argument("root", nargs="?", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent.parent.parent)
    parser.add_argument("--update", action="store_true")
    arguments = parser.parse_args()
    root = arguments.root.resolve()
    pages = sorted((root / "docs").glob("*.md"))
    if arguments.update:
        for page in pages:
            if update_page(root, page):
                print(f"updated {page.relative_to(root).as_posix()}")
        return 0
    faults = [fault for page in pages for fault in check_page(root, page)]
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        return 1
    print(f"{len(pages)} pages checked: every shown example equals its file")
    return 0


if __name__ == "__main__":
    sys.exit(main())
