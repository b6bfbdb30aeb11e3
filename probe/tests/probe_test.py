#!/usr/bin/env python3
"""Tests of dazezir-probe as a real process against real validators: a lax one, the strict example, and one
with package exit codes. CMake passes the programs' paths in the environment (probe/CMakeLists.txt)."""
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

PROBE = os.environ.get("DAZEZIR_PROBE", "")
GENERATOR = os.environ.get("DAZEZIR_GENERATOR", "")
EXAMPLE_VALIDATOR = os.environ.get("DAZEZIR_EXAMPLE_VALIDATOR", "")
LAX_VALIDATOR = os.environ.get("DAZEZIR_LAX_VALIDATOR", "")
PACKAGE_VALIDATOR = os.environ.get("DAZEZIR_PACKAGE_VALIDATOR", "")

SUMMARY = re.compile(r"^(\d+) mutants, (\d+) rejected, (\d+) accepted(?:, (\d+) failed)?$")
# A record count, a zero k (so "-0" applies) and a last token long enough to be cut.
HAND_TEST = b"3 0\n5 1\n5 20\n5 300\n"


class ProbeTest(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.TemporaryDirectory(prefix="probe-test-")
        self.addCleanup(self.directory.cleanup)

    def write(self, name, data):
        path = os.path.join(self.directory.name, name)
        with open(path, "wb") as file:
            file.write(data)
        return path

    def generated(self, *arguments):
        data = subprocess.run([GENERATOR] + list(arguments), stdout=subprocess.PIPE, check=True).stdout
        return self.write("gen-" + "-".join(arguments) + ".txt", data)

    def probe(self, *arguments):
        return subprocess.run([PROBE] + list(arguments), stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              universal_newlines=True, timeout=300)

    def summary(self, stdout):
        match = SUMMARY.match(stdout.splitlines()[-1])
        self.assertIsNotNone(match, stdout)
        return [int(group or 0) for group in match.groups()]

    def test_lax_validator_holes_reported_by_kind(self):
        hand = self.write("hand.txt", HAND_TEST)
        result = self.probe(hand, self.generated("10", "5"), "--", LAX_VALIDATOR)
        self.assertEqual(result.returncode, 1, result.stderr)
        lines = result.stdout.splitlines()
        # Blanks skipped by scanf, the forgotten end-of-input check, and numbers in any spelling.
        holes = ["space-doubled", "space-to-tab", "trailing-space", "leading-space", "final-eoln-removed",
                 "empty-line-appended", "empty-line-prepended", "crlf-everywhere", "crlf-once", "lone-cr",
                 "leading-zero", "leading-plus", "minus-zero", "garbage-token", "line-appended", "truncated"]
        accepted_kinds = {line.split()[2].rstrip(":") for line in lines if line.startswith("ACCEPTED ")}
        self.assertEqual(set(holes) - accepted_kinds, set(), result.stdout)
        for line in [
            f"ACCEPTED {hand} final-eoln-removed: line 4, column 6: the final line feed removed",
            f'ACCEPTED {hand} minus-zero: line 1, column 3: "0" -> "-0"',
            f"ACCEPTED {hand} crlf-everywhere: every line end as CR LF",
            f'ACCEPTED {hand} garbage-token: line 4, column 6: a token "x" appended to the last line',
            "coverage: none, the validator wrote no overview log (it is not built on the framework)",
        ]:
            self.assertIn(line, lines)
        total, rejected, accepted, failed = self.summary(result.stdout)
        self.assertEqual(accepted, sum(line.startswith("ACCEPTED ") for line in lines))
        self.assertEqual((total, failed), (rejected + accepted, 0))

    def test_strict_example_validator_accepts_no_mutant_and_reports_coverage(self):
        generated = [self.generated("10", "5"), self.generated("1", "1"), self.generated("3", "2", "5")]
        result = self.probe("--values", *generated, "--", EXAMPLE_VALIDATOR)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        lines = result.stdout.splitlines()
        self.assertFalse([line for line in lines if line.startswith(("ACCEPTED", "FAILED", "REJECTED"))])
        total, rejected, accepted, failed = self.summary(result.stdout)
        self.assertEqual((rejected, accepted, failed), (total, 0, 0))
        self.assertGreater(total, 100)
        start = lines.index("coverage over 3 tests, never hit first:")
        self.assertEqual(lines[start + 1 : start + 7], [
            '  "k": min never hit, max never hit',
            '  "n": min never hit, max never hit',
            '  "value": min hit in 2 tests, max never hit',
            '  "x": min never hit, max never hit',
            '  feature "single-record": hit in 1 test',
            '  feature "value-one": hit in 2 tests',
        ])
        # Values inside the ranges (k = 0, a doubled value) are accepted, yet listed apart and not failures.
        self.assertTrue(any(re.match(r"probably invalid values: \d+ mutants, \d+ rejected, [1-9]\d* accepted "
                                     r"\(not failures\)$", line) for line in lines), result.stdout)

        # A test with k at its minimum and a value at its maximum: a named value with both bounds hit moves
        # after the entries with a bound never hit. Its draw also puts a byte 0xFF after the final line feed,
        # which standard input once read as the end of input; the validator must reject that mutant too.
        extremes = self.write("extremes.txt", b"1 0\n7 1000000000\n")
        result = self.probe(generated[0], generated[1], extremes, "--", EXAMPLE_VALIDATOR)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        lines = result.stdout.splitlines()
        self.assertFalse([line for line in lines if line.startswith("ACCEPTED")])
        start = lines.index("coverage over 3 tests, never hit first:")
        self.assertEqual(lines[start + 1 : start + 7], [
            '  "k": min hit in 1 test, max never hit',
            '  "n": min never hit, max never hit',
            '  "x": min never hit, max never hit',
            '  "value": min hit in 2 tests, max hit in 1 test',
            '  feature "single-record": hit in 2 tests',
            '  feature "value-one": hit in 2 tests',
        ])

    def test_rejected_original_and_usage_errors(self):
        good, bad = self.generated("1", "1"), self.write("bad.txt", b"3 5\n")
        result = self.probe(good, bad, "--", EXAMPLE_VALIDATOR)
        self.assertEqual(result.returncode, 2)
        message = "FAIL Unexpected end of file - token expected (stdin, line 2)"
        self.assertIn(f"REJECTED ORIGINAL {bad}: {message}", result.stdout.splitlines())
        self.assertGreater(self.summary(result.stdout)[0], 0)  # the accepted original is still probed
        for arguments in [[good, EXAMPLE_VALIDATOR], [good, "--"], ["--", EXAMPLE_VALIDATOR],
                          [os.path.join(self.directory.name, "missing.txt"), "--", EXAMPLE_VALIDATOR],
                          ["--jobs", "0", good, "--", EXAMPLE_VALIDATOR]]:
            usage = self.probe(*arguments)
            self.assertEqual(usage.returncode, 2, arguments)
            self.assertTrue(usage.stderr.startswith("usage: dazezir-probe [options] TEST... -- VALIDATOR"),
                            usage.stderr)
            self.assertEqual(usage.stdout, "")
        self.assertIn("--max-per-test K", self.probe("--help").stdout)

    def test_json_report_holds_the_same_counts(self):
        report_path = os.path.join(self.directory.name, "report.json")
        hand = self.write("hand.txt", HAND_TEST)
        result = self.probe("--json", report_path, "--values", hand, "--", LAX_VALIDATOR)
        with open(report_path, encoding="utf-8") as file:
            report = json.load(file)
        total, rejected, accepted, failed = self.summary(result.stdout)
        self.assertEqual(report["mutants"],
                         {"total": total, "rejected": rejected, "accepted": accepted, "failed": failed})
        self.assertEqual(report["exit_code"], result.returncode)
        self.assertEqual(report["originals"], [{"test": hand, "verdict": "valid", "message": ""}])
        findings = [f for f in report["findings"] if f["category"] == "format"]
        self.assertEqual(len(findings), accepted)
        self.assertIn({"test": hand, "kind": "minus-zero", "category": "format", "line": 1, "column": 3,
                       "change": '"0" -> "-0"', "verdict": "valid", "message": ""}, findings)
        self.assertGreater(report["values"]["accepted"], 0)  # scanf takes a doubled value in range
        self.assertIsNone(report["coverage"])

    def test_package_profile_and_validator_failures(self):
        hand = self.write("hand.txt", HAND_TEST)
        result = self.probe("--profile", "package", "--timeout", "2", hand, "--", PACKAGE_VALIDATOR)
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        lines = result.stdout.splitlines()
        # A copy of the last line is canonical, so the only acceptance; the misbehaviours are failures.
        self.assertEqual([line for line in lines if line.startswith("ACCEPTED")],
                         [f"ACCEPTED {hand} line-appended: line 5: a copy of the last line appended"])
        failures = [line for line in lines if line.startswith("FAILED")]
        self.assertTrue(failures)
        for line in failures:
            self.assertRegex(line, r"(nul-byte: .*: killed by signal 6 \(SIGABRT\)"
                                   r"|ff-byte: .*: exited with code 7, neither 42 \(valid\) nor 43 "
                                   r"\(invalid\)|bom: .*: timed out after 2 s)$")
        self.assertEqual({re.search(r"(nul-byte|ff-byte|bom)", line).group(1) for line in failures},
                         {"nul-byte", "ff-byte", "bom"})
        total, rejected, accepted, failed = self.summary(result.stdout)
        self.assertEqual((accepted, failed, total), (1, len(failures), rejected + 1 + len(failures)))
        # Under the native profile the same validator's 42 is a rejection, so the original is rejected.
        native = self.probe(hand, "--", PACKAGE_VALIDATOR)
        self.assertEqual(native.returncode, 2)
        self.assertIn(f"REJECTED ORIGINAL {hand}: (no message)", native.stdout.splitlines())

    def test_same_seed_same_report(self):
        tests = [self.write("hand.txt", HAND_TEST), self.generated("10", "5")]
        runs = [self.probe("--seed", seed, "--jobs", "2", "--values", *tests, "--", LAX_VALIDATOR).stdout
                for seed in ["7", "7", "8"]]
        self.assertEqual(runs[0], runs[1])
        self.assertNotEqual(runs[0], runs[2])


if __name__ == "__main__":
    if not all([PROBE, GENERATOR, EXAMPLE_VALIDATOR, LAX_VALIDATOR, PACKAGE_VALIDATOR]):
        sys.exit("run through ctest: the programs' paths come from the environment")
    unittest.main()
