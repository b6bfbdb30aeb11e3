#!/usr/bin/env python3
"""Tests check_examples.py on small repositories made in a temporary folder: a faithful page passes, and
each kind of fault fails naming the page, the line and the file.

Usage: check_examples_test.py (no arguments; run by CTest as Docs.checkerReportsFaults)
"""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parent / "check_examples.py"
PROGRAM = "#include \"dazezir.h\"\n\nint main() {}\n"


def run_checker(page, files, *options):
    """Runs the checker on a repository holding docs/page.md and the files; returns (code, output, page)."""
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        (root / "docs").mkdir()
        (root / "examples").mkdir()
        (root / "docs" / "page.md").write_text(page)
        for name, content in files.items():
            (root / name).write_text(content)
        result = subprocess.run([sys.executable, str(SCRIPT), *options, str(root)], capture_output=True,
                                text=True)
        return result.returncode, result.stdout + result.stderr, (root / "docs" / "page.md").read_text()


class CheckExamples(unittest.TestCase):
    def test_faithful_pages_pass(self):
        for page in ["No examples.\n",
                     "Text.\n\n<!-- example: examples/a.cpp -->\n```cpp\n" + PROGRAM + "```\n",
                     "<!-- example: examples/a.cpp -->\n```cpp\n" + PROGRAM + "```\nmore\n"
                     "<!-- example: examples/a.cpp -->\n```cpp\n" + PROGRAM + "```"]:
            code, output, _ = run_checker(page, {"examples/a.cpp": PROGRAM})
            self.assertEqual(code, 0, output)

    def test_faults_name_the_page_line_and_file(self):
        cases = [
            ("missing file", "x\n<!-- example: examples/b.cpp -->\n```cpp\n" + PROGRAM + "```\n",
             "docs/page.md:2: example examples/b.cpp: the file does not exist"),
            ("one byte differs", "<!-- example: examples/a.cpp -->\n```cpp\n" + PROGRAM.replace("{}", "{ }")
             + "```\n", "docs/page.md:1: example examples/a.cpp: the block differs from the file; first "
             "difference at line 3 of the file: shown 'int main() { }', file has 'int main() {}'"),
            ("block cut short", "<!-- example: examples/a.cpp -->\n```cpp\n#include \"dazezir.h\"\n```\n",
             "docs/page.md:1: example examples/a.cpp: the block differs from the file; the block has 1 "
             "lines, the file goes on with line 2 ''"),
            ("no block", "<!-- example: examples/a.cpp -->\n\n```cpp\n" + PROGRAM + "```\n",
             "docs/page.md:1: example examples/a.cpp: the marker is not directly followed by a ```cpp line"),
            ("other language", "<!-- example: examples/a.cpp -->\n```c++\n" + PROGRAM + "```\n",
             "docs/page.md:1: example examples/a.cpp: the marker is not directly followed by a ```cpp line"),
            ("never closed", "<!-- example: examples/a.cpp -->\n```cpp\n" + PROGRAM,
             "docs/page.md:1: example examples/a.cpp: the ```cpp block is never closed"),
            ("outside examples", "<!-- example: tools/a.cpp -->\n```cpp\n" + PROGRAM + "```\n",
             "docs/page.md:1: example tools/a.cpp: the path must have the form examples/NAME.cpp"),
            ("misspelt marker", "<!--example: examples/a.cpp-->\n```cpp\n" + PROGRAM + "```\n",
             "docs/page.md:1: malformed example marker '<!--example: examples/a.cpp-->'"),
        ]
        cases.append(("file without its last line feed", "<!-- example: examples/a.cpp -->\n```cpp\n" + PROGRAM
                      + "```\n", "docs/page.md:1: example examples/a.cpp: the block differs from the file; the "
                      "lines are equal but their ends differ", PROGRAM[:-1]))
        for name, page, message, *program in cases:
            with self.subTest(name):
                code, output, _ = run_checker(page, {"examples/a.cpp": program[0] if program else PROGRAM})
                self.assertEqual(code, 1, output)
                self.assertIn(message, output)

    def test_update_rewrites_the_blocks_from_the_files(self):
        stale = "Intro\n<!-- example: examples/a.cpp -->\n```cpp\nold\n```\nOutro\n"
        code, output, page = run_checker(stale, {"examples/a.cpp": PROGRAM}, "--update")
        self.assertEqual(code, 0, output)
        self.assertEqual(page, "Intro\n<!-- example: examples/a.cpp -->\n```cpp\n" + PROGRAM + "```\nOutro\n")


if __name__ == "__main__":
    unittest.main()
