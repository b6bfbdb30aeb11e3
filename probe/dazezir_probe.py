#!/usr/bin/env python3
"""dazezir-probe: perturbs valid tests to catch lax validators and reports bounds coverage over a test set.

Every test is first run through the validator as is; each accepted test is then mutated in ways a strict
validator of a canonical format must reject (doubled blanks, CR LF line ends, leading zeros, trailing tokens,
stray bytes, ...) and every mutant is run through the validator. Mutation positions are drawn from --seed, so
a run is reproducible. With a validator built on the framework, the overview logs of the original tests are
gathered into one table of bounds and features hit.

Usage: dazezir-probe [options] TEST... -- VALIDATOR [VALIDATOR_ARGS...]
Exit code: 0 when every original was accepted and every mutant rejected, 1 when some mutant was accepted or
made the validator fail, 2 when an original was not accepted or the usage is wrong.
"""
import argparse
import collections
import concurrent.futures
import hashlib
import json
import os
import random
import re
import signal
import subprocess
import sys
import tempfile

USAGE = "dazezir-probe [options] TEST... -- VALIDATOR [VALIDATOR_ARGS...]"
EXIT_CLEAN, EXIT_ACCEPTED, EXIT_ORIGINAL = 0, 1, 2
JSON_VERSION = 1

TOKEN = re.compile(rb"[^ \t\r\n\v\f]+")
INTEGER = re.compile(rb"-?[0-9]+\Z")
REAL = re.compile(rb"-?[0-9]+\.[0-9]+\Z")

# Exit codes meaning valid and invalid per profile; None means any non-zero code is invalid.
PROFILES = {"native": (0, None), "package": (42, 43)}


# ---- Tests and mutants ----


class Mutant:
    """One perturbed copy of a test: its bytes (dropped once run) and where and how it differs."""

    __slots__ = ("kind", "category", "data", "line", "column", "change")

    def __init__(self, kind, category, data, line, column, change):
        self.kind, self.category, self.data = kind, category, data
        self.line, self.column, self.change = line, column, change

    def where(self):
        if self.line is None:
            return self.change
        if self.column is None:
            return f"line {self.line}: {self.change}"
        return f"line {self.line}, column {self.column}: {self.change}"


class TestText:
    """A test's bytes with its tokens, and the edits that make mutants of one kind from it."""

    def __init__(self, data, kind, category):
        self.data, self.kind, self.category = data, kind, category

    def position(self, offset):
        line = self.data.count(b"\n", 0, offset) + 1
        return line, offset - (self.data.rfind(b"\n", 0, offset) + 1) + 1

    def edit(self, start, end, replacement, change, at=None):
        """The mutant with data[start:end] replaced, located at offset `at` (default start)."""
        line, column = self.position(start if at is None else at)
        data = self.data[:start] + replacement + self.data[end:]
        return Mutant(self.kind, self.category, data, line, column, change)

    def whole(self, data, change, line=None):
        return Mutant(self.kind, self.category, data, line, None, change)


def quote(token):
    """A token as a double-quoted text, bytes outside printable ASCII as \\xNN."""
    out = []
    for byte in token:
        if byte in (0x22, 0x5C):
            out.append("\\" + chr(byte))
        elif 0x20 <= byte < 0x7F:
            out.append(chr(byte))
        else:
            out.append(f"\\x{byte:02X}")
    return '"' + "".join(out) + '"'


def offsets_of(data, byte):
    return [match.start() for match in re.finditer(re.escape(byte), data)]


def tokens(data):
    return [(match.start(), match.end()) for match in TOKEN.finditer(data)]


def number_tokens(data, pattern, accept=lambda token: True):
    return [(s, e) for s, e in tokens(data) if pattern.match(data, s, e) and accept(data[s:e])]


def is_number(token):
    return INTEGER.match(token) is not None or REAL.match(token) is not None


def last_line_span(data):
    """Start and end (before its line feed) of the last non-empty line, or None."""
    end = len(data) - 1 if data.endswith(b"\n") else len(data)
    start = data.rfind(b"\n", 0, end) + 1
    return (start, end) if end > start else None


def token_edit(text, span, new_token):
    start, end = span
    old = text.data[start:end]
    return text.edit(start, end, new_token, f"{quote(old)} -> {quote(new_token)}")


def sign_split(token):
    return (token[:1], token[1:]) if token.startswith(b"-") else (b"", token)


# Each mutation kind: (name, category, sites(data), make(text, site)). sites lists where the kind applies
# (empty: it does not apply); make builds the mutant at one drawn site. Format mutants must be rejected by a
# strict validator of a canonical format; value mutants are only probably invalid.
def _format_kinds():
    spaces = lambda d: offsets_of(d, b" ")
    line_feeds = lambda d: offsets_of(d, b"\n")
    once = lambda condition: (lambda d: [0] if condition(d) else [])
    numbers = lambda d: number_tokens(d, TOKEN, is_number)
    integers = lambda d: number_tokens(d, INTEGER)
    reals = lambda d: number_tokens(d, REAL)
    anywhere = lambda d: range(len(d) + 1)

    def line_starts(d):
        return [0] + [p + 1 for p in offsets_of(d, b"\n") if p + 1 < len(d) and d[p + 1 : p + 2] != b"\n"]

    def inside_lines(d):
        return [p for p in range(1, len(d)) if d[p] != 0x0A and d[p - 1] != 0x0A]

    def last_token_cuts(d):
        spans = tokens(d)
        return [(p,) + spans[-1] for p in range(spans[-1][0] + 1, spans[-1][1])] if spans else []

    def truncate(t, cut):
        p, start, end = cut
        change = f"the test cut inside {quote(t.data[start:end])}, leaving {quote(t.data[start:p])}"
        return t.edit(p, len(t.data), b"", change)

    def with_sign_inside(t, s, inserted):
        sign, digits = sign_split(t.data[s[0] : s[1]])
        return token_edit(t, s, sign + inserted + digits)

    def last_line(d):
        return [last_line_span(d)] if last_line_span(d) and d.endswith(b"\n") else []

    ends_lf = lambda d: d.endswith(b"\n")
    return [
        ("space-doubled", spaces, lambda t, p: t.edit(p, p, b" ", "a space doubled")),
        ("space-to-tab", spaces, lambda t, p: t.edit(p, p + 1, b"\t", "a space turned into a tab")),
        ("trailing-space", line_feeds, lambda t, p: t.edit(p, p, b" ", "a space added at the line's end")),
        ("leading-space", line_starts, lambda t, p: t.edit(p, p, b" ", "a space added at the line's start")),
        ("final-eoln-removed", once(ends_lf),
         lambda t, _: t.edit(len(t.data) - 1, len(t.data), b"", "the final line feed removed")),
        ("empty-line-appended", once(ends_lf),
         lambda t, _: t.whole(t.data + b"\n", "an empty line appended", t.data.count(b"\n") + 1)),
        ("empty-line-prepended", once(lambda d: len(d) > 0),
         lambda t, _: t.whole(b"\n" + t.data, "an empty line prepended", 1)),
        ("crlf-everywhere", once(lambda d: b"\n" in d),
         lambda t, _: t.whole(t.data.replace(b"\n", b"\r\n"), "every line end as CR LF")),
        ("crlf-once", line_feeds, lambda t, p: t.edit(p, p, b"\r", "the line end as CR LF")),
        ("lone-cr", inside_lines, lambda t, p: t.edit(p, p, b"\r", "a CR inserted")),
        ("leading-zero", numbers, lambda t, s: with_sign_inside(t, s, b"0")),
        ("leading-plus", lambda d: [s for s in numbers(d) if d[s[0]] != 0x2D],
         lambda t, s: token_edit(t, s, b"+" + t.data[s[0] : s[1]])),
        ("minus-zero", lambda d: [s for s in integers(d) if d[s[0] : s[1]] == b"0"],
         lambda t, s: token_edit(t, s, b"-0")),
        ("exponent", integers, lambda t, s: token_edit(t, s, t.data[s[0] : s[1]] + b"e0")),
        ("point-zero", integers, lambda t, s: token_edit(t, s, t.data[s[0] : s[1]] + b".0")),
        ("decimal-comma", reals, lambda t, s: token_edit(t, s, t.data[s[0] : s[1]].replace(b".", b","))),
        ("garbage-token", last_line,
         lambda t, s: t.edit(s[1], s[1], b" x", 'a token " x" appended at the end of the last line')),
        ("line-appended", last_line,
         lambda t, s: t.whole(t.data + t.data[s[0] : s[1] + 1], "a copy of the last line appended",
                              t.data.count(b"\n") + 1)),
        ("truncated", last_token_cuts, truncate),
        ("nul-byte", anywhere, lambda t, p: t.edit(p, p, b"\x00", "a byte 0x00 inserted")),
        ("ff-byte", anywhere, lambda t, p: t.edit(p, p, b"\xff", "a byte 0xFF inserted")),
        ("bom", once(lambda d: True),
         lambda t, _: t.edit(0, 0, b"\xef\xbb\xbf", "a UTF-8 byte-order mark inserted")),
    ]


def _value_kinds():
    integers = lambda d: number_tokens(d, INTEGER)

    def replaced_by(value):
        return lambda d: [s for s in integers(d) if d[s[0] : s[1]] != value]

    return [
        ("value-minus-one", replaced_by(b"-1"), lambda t, s: token_edit(t, s, b"-1")),
        ("value-zero", replaced_by(b"0"), lambda t, s: token_edit(t, s, b"0")),
        ("value-past-2^31", replaced_by(b"2147483648"), lambda t, s: token_edit(t, s, b"2147483648")),
        ("value-past-2^63", replaced_by(b"9223372036854775808"),
         lambda t, s: token_edit(t, s, b"9223372036854775808")),
        ("value-doubled", lambda d: [s for s in integers(d) if int(d[s[0] : s[1]]) != 0],
         lambda t, s: token_edit(t, s, str(2 * int(t.data[s[0] : s[1]])).encode())),
    ]


FORMAT_KINDS = [(name, "format", sites, make) for name, sites, make in _format_kinds()]
VALUE_KINDS = [(name, "value", sites, make) for name, sites, make in _value_kinds()]


def mutants_of(data, seed, max_per_kind, with_values):
    """Yields the mutants of one test, kind by kind, at most max_per_kind of each, none equal to the test.

    Positions are drawn by a generator seeded from the seed, the kind and the test's bytes, so a test gets the
    same mutants whatever its name, its place in the list or the other kinds.
    """
    digest = hashlib.sha256(data).hexdigest()
    for name, category, sites, make in FORMAT_KINDS + (VALUE_KINDS if with_values else []):
        candidates = sites(data)
        chosen = random.Random(f"{seed}:{name}:{digest}").sample(candidates, min(max_per_kind, len(candidates)))
        seen = set()
        for site in sorted(chosen):
            mutant = make(TestText(data, name, category), site)
            if mutant.data != data and mutant.data not in seen:
                seen.add(mutant.data)
                yield mutant


# ---- Running the validator ----


Outcome = collections.namedtuple("Outcome", "verdict message")  # verdict: "valid", "invalid" or "failed"


def run_validator(command, data, profile, timeout):
    """Runs the validator on data as standard input and judges its exit under the profile.

    The validator runs in its own session so that a timeout kills everything it started. Its standard output
    is discarded; the message is its standard error, trimmed.
    """
    process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, start_new_session=True)
    try:
        _, err = process.communicate(data, timeout=timeout)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.communicate()
        return Outcome("failed", f"timed out after {timeout:g} s")
    message = err.decode("utf-8", "replace").strip()
    code = process.returncode
    if code < 0:
        try:
            name = signal.Signals(-code).name
        except ValueError:
            name = "unknown signal"
        return Outcome("failed", f"killed by signal {-code} ({name})")
    valid, invalid = PROFILES[profile]
    if code == valid:
        return Outcome("valid", message)
    if invalid is None or code == invalid:
        return Outcome("invalid", message)
    return Outcome("failed", f"exited with code {code}, neither {valid} (valid) nor {invalid} (invalid)")


def run_bounded(jobs, items, work):
    """work(item) for every item on `jobs` threads, results in the items' order; at most 2 x jobs items are
    held at once, so the mutants of a large test are made as the validator runs consume them."""
    results, pending = [], collections.deque()
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for item in items:
            pending.append(pool.submit(work, item))
            if len(pending) >= 2 * jobs:
                results.append(pending.popleft().result())
        while pending:
            results.append(pending.popleft().result())
    return results


# ---- Bounds coverage ----


def parse_overview_log(text):
    """The bounds {name: (min hit, max hit)} and features {name: hit} of one overview log."""
    bounds, features = {}, {}
    for line in text.splitlines():
        head, _, marks = line.rpartition('":')
        marks = marks.split()
        if line.startswith('feature "'):
            features[head[len('feature "') :]] = "hit" in marks
        elif line.startswith('"'):
            bounds[head[1:]] = ("min-value-hit" in marks, "max-value-hit" in marks)
    return bounds, features


def merge_coverage(logs):
    """Over the logs of several tests: per bound, how many tests hit its minimum and its maximum; per feature,
    how many tests had it."""
    bounds, features = {}, {}
    for log in logs:
        log_bounds, log_features = parse_overview_log(log)
        for name, (low, high) in log_bounds.items():
            count = bounds.setdefault(name, [0, 0])
            count[0] += low
            count[1] += high
        for name, hit in log_features.items():
            features[name] = features.get(name, 0) + hit
    return bounds, features


def coverage_lines(tests, bounds, features):
    """The coverage table: entries with a mark never hit first, then the rest; bounds before features."""
    hit = lambda count: f"hit in {count} test{'s' if count != 1 else ''}" if count else "never hit"
    incomplete, complete = [], []
    for name in sorted(bounds, key=lambda n: n.encode()):
        low, high = bounds[name]
        (complete if low and high else incomplete).append(f'  "{name}": min {hit(low)}, max {hit(high)}')
    for name in sorted(features, key=lambda n: n.encode()):
        (complete if features[name] else incomplete).append(f'  feature "{name}": {hit(features[name])}')
    return [f"coverage over {tests} test{'s' if tests != 1 else ''}, never hit first:"] + incomplete + complete


def gather_coverage(args, accepted, jobs):
    """Runs each accepted test again with an overview log; None when no run wrote one."""
    with tempfile.TemporaryDirectory(prefix="dazezir-probe-") as directory:

        def work(indexed):
            index, (_, data) = indexed
            log = os.path.join(directory, f"{index}.log")
            run_validator(args.validator + ["--testOverviewLogFileName", log], data, args.profile, args.timeout)
            try:
                with open(log, encoding="utf-8", errors="replace") as file:
                    return file.read()
            except OSError:
                return None

        logs = [log for log in run_bounded(jobs, enumerate(accepted), work) if log is not None]
    if not logs:
        return None
    bounds, features = merge_coverage(logs)
    return {"tests": len(logs), "bounds": bounds, "features": features}


# ---- The run and its report ----


def parse_arguments(argv):
    parser = argparse.ArgumentParser(
        prog="dazezir-probe", usage=USAGE,
        description="Runs valid tests and mutants of them through a validator: reports every mutant the "
        "validator accepts, and the bounds and features the tests hit.",
        epilog="Exit code: 0 all originals accepted and all mutants rejected; 1 some mutant accepted or made "
        "the validator fail; 2 an original not accepted, or a usage error.")
    parser.add_argument("tests", nargs="+", metavar="TEST", help="a valid test file")
    parser.add_argument("--seed", type=int, default=1, help="seed of the mutation positions (default 1)")
    parser.add_argument("--max-per-test", type=int, default=3, metavar="K",
                        help="at most K mutants per kind and test (default 3)")
    parser.add_argument("--values", action="store_true",
                        help="also try values that are only probably invalid (-1, 0, past 2^31 and 2^63, doubled)")
    parser.add_argument("--json", metavar="FILE", help="also write the report as JSON to FILE")
    parser.add_argument("--no-coverage", action="store_true", help="do not gather the bounds coverage")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, metavar="N",
                        help="validator runs in parallel (default: the number of cores)")
    parser.add_argument("--profile", choices=sorted(PROFILES), default="native",
                        help="native: 0 valid, non-zero invalid (default); package: 42 valid, 43 invalid")
    parser.add_argument("--timeout", type=float, default=10.0, metavar="SECONDS",
                        help="time limit of one validator run (default 10)")
    if "--" not in argv:
        if "-h" in argv or "--help" in argv:
            parser.parse_args(["--help"])
        parser.error("missing '--' before the validator's command")
    split = argv.index("--")
    args = parser.parse_args(argv[:split])
    args.validator = argv[split + 1 :]
    if not args.validator:
        parser.error("missing the validator's command after '--'")
    if args.max_per_test < 1 or args.jobs < 1 or args.timeout <= 0:
        parser.error("--max-per-test and --jobs must be at least 1, --timeout positive")
    return parser, args


def read_tests(parser, paths):
    tests = []
    for path in paths:
        try:
            with open(path, "rb") as file:
                tests.append((path, file.read()))
        except OSError as error:
            parser.error(f"cannot read the test {path}: {error.strerror}")
    return tests


def probe(args, tests):
    """Runs the originals, the mutants of the accepted ones and the coverage runs; returns the report."""
    check = lambda data: run_validator(args.validator, data, args.profile, args.timeout)
    originals = run_bounded(args.jobs, [data for _, data in tests], check)
    accepted = [test for test, outcome in zip(tests, originals) if outcome.verdict == "valid"]

    def jobs():
        for path, data in accepted:
            for mutant in mutants_of(data, args.seed, args.max_per_test, args.values):
                yield path, mutant

    def work(job):
        path, mutant = job
        outcome = check(mutant.data)
        mutant.data = None
        return path, mutant, outcome

    results = run_bounded(args.jobs, jobs(), work)
    coverage = None if args.no_coverage or not accepted else gather_coverage(args, accepted, args.jobs)
    return {"originals": list(zip(tests, originals)), "results": results, "coverage": coverage}


def counts(results, category):
    chosen = [outcome.verdict for _, mutant, outcome in results if mutant.category == category]
    return {"total": len(chosen), "rejected": chosen.count("invalid"), "accepted": chosen.count("valid"),
            "failed": chosen.count("failed")}


def first_line(message):
    return message.splitlines()[0] if message else "(no message)"


def exit_code(report):
    if any(outcome.verdict != "valid" for _, outcome in report["originals"]):
        return EXIT_ORIGINAL
    if any(o.verdict != "invalid" for _, m, o in report["results"] if m.category == "format"):
        return EXIT_ACCEPTED
    return EXIT_CLEAN


def text_report(args, report):
    """The report's lines: originals not accepted, accepted mutants, validator failures, probably invalid
    values accepted, coverage, and the summary line last."""
    lines = []
    for (path, _), outcome in report["originals"]:
        if outcome.verdict == "invalid":
            lines.append(f"REJECTED ORIGINAL {path}: {first_line(outcome.message)}")
        elif outcome.verdict == "failed":
            lines.append(f"FAILED ORIGINAL {path}: {outcome.message}")
    format_results = [r for r in report["results"] if r[1].category == "format"]
    for path, mutant, outcome in format_results:
        if outcome.verdict == "valid":
            lines.append(f"ACCEPTED {path} {mutant.kind}: {mutant.where()}")
    for path, mutant, outcome in report["results"]:
        if outcome.verdict == "failed":
            lines.append(f"FAILED {path} {mutant.kind}: {mutant.where()}: {outcome.message}")
    if args.values:
        values = counts(report["results"], "value")
        lines.append(f"probably invalid values: {values['total']} mutants, {values['rejected']} rejected, "
                     f"{values['accepted']} accepted (not failures)")
        for path, mutant, outcome in report["results"]:
            if mutant.category == "value" and outcome.verdict == "valid":
                lines.append(f"  {path} {mutant.kind}: {mutant.where()}")
    coverage = report["coverage"]
    if coverage is not None:
        lines += coverage_lines(coverage["tests"], coverage["bounds"], coverage["features"])
    elif not args.no_coverage and any(o.verdict == "valid" for _, o in report["originals"]):
        lines.append("coverage: none, the validator wrote no overview log (it is not built on the framework)")
    total = counts(report["results"], "format")
    summary = f"{total['total']} mutants, {total['rejected']} rejected, {total['accepted']} accepted"
    lines.append(summary + (f", {total['failed']} failed" if total["failed"] else ""))
    return lines


def json_report(args, report):
    """The report as one JSON object (schema in probe/README.md)."""
    def mutant_entry(path, mutant, outcome):
        return {"test": path, "kind": mutant.kind, "category": mutant.category, "line": mutant.line,
                "column": mutant.column, "change": mutant.change, "verdict": outcome.verdict,
                "message": outcome.message}

    coverage = report["coverage"]
    if coverage is not None:
        coverage = {
            "tests": coverage["tests"],
            "bounds": [{"name": n, "min_tests": lo, "max_tests": hi} for n, (lo, hi) in sorted(
                coverage["bounds"].items(), key=lambda item: item[0].encode())],
            "features": [{"name": n, "tests": c} for n, c in sorted(
                coverage["features"].items(), key=lambda item: item[0].encode())],
        }
    return {
        "version": JSON_VERSION,
        "validator": args.validator,
        "profile": args.profile,
        "seed": args.seed,
        "max_per_test": args.max_per_test,
        "originals": [{"test": path, "verdict": o.verdict, "message": o.message}
                      for (path, _), o in report["originals"]],
        "mutants": counts(report["results"], "format"),
        "values": counts(report["results"], "value") if args.values else None,
        "findings": [mutant_entry(*r) for r in report["results"] if r[2].verdict != "invalid"],
        "coverage": coverage,
        "exit_code": exit_code(report),
    }


def main(argv):
    parser, args = parse_arguments(argv)
    tests = read_tests(parser, args.tests)
    try:
        report = probe(args, tests)
    except OSError as error:
        print(f"dazezir-probe: cannot run the validator {args.validator[0]}: {error.strerror}", file=sys.stderr)
        return EXIT_ORIGINAL
    sys.stdout.write("".join(line + "\n" for line in text_report(args, report)))
    if args.json:
        with open(args.json, "w", encoding="utf-8") as file:
            json.dump(json_report(args, report), file, indent=2)
            file.write("\n")
    return exit_code(report)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
