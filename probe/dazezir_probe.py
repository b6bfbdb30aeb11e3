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
import functools
import hashlib
import json
import math
import os
import random
import re
import selectors
import signal
import subprocess
import sys
import tempfile
import time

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
    """How one perturbed copy of a test differs from it: its kind, and where and what changed."""

    __slots__ = ("kind", "category", "line", "column", "change")

    def __init__(self, kind, category, edit):
        self.kind, self.category = kind, category
        self.line, self.column, self.change = edit.line, edit.column, edit.change

    def where(self):
        if self.line is None:
            return self.change
        if self.column is None:
            return f"line {self.line}: {self.change}"
        return f"line {self.line}, column {self.column}: {self.change}"


# The result of one edit: the new bytes, the line and column it is reported at (None when not one place), and
# what changed.
Edit = collections.namedtuple("Edit", "data line column change")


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


class TestText:
    """A valid test's bytes: the places where mutations apply, each found once per test, and the edits."""

    def __init__(self, data):
        self.data = data

    @functools.cached_property
    def spaces(self):
        return [match.start() for match in re.finditer(b" ", self.data)]

    @functools.cached_property
    def line_feeds(self):
        return [match.start() for match in re.finditer(b"\n", self.data)]

    @functools.cached_property
    def tokens(self):
        """(start, end) of every token, blanks being space, tab, CR, LF, VT and FF."""
        return [match.span() for match in TOKEN.finditer(self.data)]

    def tokens_matching(self, pattern):
        return [(start, end) for start, end in self.tokens if pattern.match(self.data, start, end)]

    @functools.cached_property
    def integers(self):
        return self.tokens_matching(INTEGER)

    @functools.cached_property
    def reals(self):
        return self.tokens_matching(REAL)

    @functools.cached_property
    def last_line(self):
        """(start, end before its line feed) of the last line when the test ends with a non-empty line and a
        line feed, else None."""
        if not self.data.endswith(b"\n") or self.data.endswith(b"\n\n") or self.data == b"\n":
            return None
        end = len(self.data) - 1
        return self.data.rfind(b"\n", 0, end) + 1, end

    def token(self, span):
        return self.data[span[0] : span[1]]

    def position(self, offset):
        line = self.data.count(b"\n", 0, offset) + 1
        return line, offset - (self.data.rfind(b"\n", 0, offset) + 1) + 1

    def edit(self, start, end, replacement, change):
        """data[start:end] replaced, reported at the line and column of start."""
        return Edit(self.data[:start] + replacement + self.data[end:], *self.position(start), change)

    def insert(self, offset, inserted, change):
        return self.edit(offset, offset, inserted, change)

    def replace_token(self, span, new_token):
        return self.edit(span[0], span[1], new_token, f"{quote(self.token(span))} -> {quote(new_token)}")

    def whole(self, data, change, line=None):
        return Edit(data, line, None, change)


# ---- Mutation kinds ----
#
# A kind is a name, a function listing its sites in a test (empty when it does not apply) and a function
# making the edit at one drawn site. Format kinds give tests a strict validator of a canonical format must
# reject; value kinds give tests that are only probably invalid.

Kind = collections.namedtuple("Kind", "name sites make")

ONCE = [0]  # the one site of a kind that applies once per test


def line_starts(test):
    starts = [0] + [p + 1 for p in test.line_feeds if p + 1 < len(test.data)]
    return [p for p in starts if test.data[p : p + 1] != b"\n"]


def numbers(test):
    return sorted(test.integers + test.reals)


def leading_zero(test, span):
    token = test.token(span)
    sign = token[:1] if token.startswith(b"-") else b""
    return test.replace_token(span, sign + b"0" + token[len(sign) :])


def last_token_cuts(test):
    if not test.tokens:
        return []
    start, end = test.tokens[-1]
    return [(cut, start, end) for cut in range(start + 1, end)]


def truncate(test, cut):
    cut, start, end = cut
    token, kept = quote(test.data[start:end]), quote(test.data[start:cut])
    return test.edit(cut, len(test.data), b"", f"the test cut inside {token}, leaving {kept}")


def append_copy_of_last_line(test):
    start, end = test.last_line
    return test.whole(test.data + test.data[start : end + 1], "a copy of the last line appended",
                      len(test.line_feeds) + 1)


FORMAT_KINDS = [
    Kind("space-doubled", lambda t: t.spaces, lambda t, p: t.insert(p, b" ", "a space doubled")),
    Kind("space-to-tab", lambda t: t.spaces,
         lambda t, p: t.edit(p, p + 1, b"\t", "a space turned into a tab")),
    Kind("trailing-space", lambda t: t.line_feeds,
         lambda t, p: t.insert(p, b" ", "a space added at the line's end")),
    Kind("leading-space", line_starts, lambda t, p: t.insert(p, b" ", "a space added at the line's start")),
    Kind("final-eoln-removed", lambda t: ONCE if t.data.endswith(b"\n") else [],
         lambda t, _: t.edit(len(t.data) - 1, len(t.data), b"", "the final line feed removed")),
    Kind("empty-line-appended", lambda t: ONCE if t.data.endswith(b"\n") else [],
         lambda t, _: t.whole(t.data + b"\n", "an empty line appended", len(t.line_feeds) + 1)),
    Kind("empty-line-prepended", lambda t: ONCE,
         lambda t, _: t.whole(b"\n" + t.data, "an empty line prepended", 1)),
    Kind("crlf-everywhere", lambda t: ONCE if t.line_feeds else [],
         lambda t, _: t.whole(t.data.replace(b"\n", b"\r\n"), "every line end as CR LF")),
    Kind("crlf-once", lambda t: t.line_feeds, lambda t, p: t.insert(p, b"\r", "the line end as CR LF")),
    # Before a token, so the CR is never part of a CR LF pair and never splits a number.
    Kind("lone-cr", lambda t: [start for start, _ in t.tokens],
         lambda t, p: t.insert(p, b"\r", "a CR inserted before a token")),
    Kind("leading-zero", numbers, leading_zero),
    Kind("leading-plus", lambda t: [s for s in numbers(t) if not t.token(s).startswith(b"-")],
         lambda t, s: t.replace_token(s, b"+" + t.token(s))),
    Kind("minus-zero", lambda t: [s for s in t.integers if t.token(s) == b"0"],
         lambda t, s: t.replace_token(s, b"-0")),
    Kind("exponent", lambda t: t.integers, lambda t, s: t.replace_token(s, t.token(s) + b"e0")),
    Kind("point-zero", lambda t: t.integers, lambda t, s: t.replace_token(s, t.token(s) + b".0")),
    Kind("decimal-comma", lambda t: t.reals, lambda t, s: t.replace_token(s, t.token(s).replace(b".", b","))),
    Kind("garbage-token", lambda t: ONCE if t.last_line else [],
         lambda t, _: t.insert(t.last_line[1], b" x", 'a token "x" appended to the last line')),
    Kind("line-appended", lambda t: ONCE if t.last_line else [], lambda t, _: append_copy_of_last_line(t)),
    Kind("truncated", last_token_cuts, truncate),
    Kind("nul-byte", lambda t: range(len(t.data) + 1),
         lambda t, p: t.insert(p, b"\x00", "a byte 0x00 inserted")),
    Kind("ff-byte", lambda t: range(len(t.data) + 1),
         lambda t, p: t.insert(p, b"\xff", "a byte 0xFF inserted")),
    Kind("bom", lambda t: ONCE,
         lambda t, _: t.insert(0, b"\xef\xbb\xbf", "a UTF-8 byte-order mark inserted")),
]


def value_kind(name, value):
    """Every integer token but those equal to value may be replaced by it."""
    return Kind(name, lambda t: [s for s in t.integers if t.token(s) != value],
                lambda t, s: t.replace_token(s, value))


VALUE_KINDS = [
    value_kind("value-minus-one", b"-1"),
    value_kind("value-zero", b"0"),
    value_kind("value-past-2^31", b"2147483648"),
    value_kind("value-past-2^63", b"9223372036854775808"),
    Kind("value-doubled", lambda t: [s for s in t.integers if int(t.token(s)) != 0],
         lambda t, s: t.replace_token(s, b"%d" % (2 * int(t.token(s))))),
]


def mutants_of(data, seed, max_per_kind, with_values):
    """Yields (Mutant, its bytes) for one test, kind by kind, at most max_per_kind of each, none equal to the
    test or to another of its kind.

    Sites are drawn by a generator seeded from the seed, the kind and the test's bytes, so a test gets the
    same mutants whatever its name, its place among the tests or the other kinds.
    """
    test, digest = TestText(data), hashlib.sha256(data).hexdigest()
    kinds = [(kind, "format") for kind in FORMAT_KINDS]
    kinds += [(kind, "value") for kind in VALUE_KINDS if with_values]
    for kind, category in kinds:
        sites = kind.sites(test)
        drawn = random.Random(f"{seed}:{kind.name}:{digest}").sample(sites, min(max_per_kind, len(sites)))
        made = set()
        for site in sorted(drawn):
            edit = kind.make(test, site)
            if edit.data != data and edit.data not in made:
                made.add(edit.data)
                yield Mutant(kind.name, category, edit), edit.data


# ---- Running the validator ----


Outcome = collections.namedtuple("Outcome", "verdict message")  # verdict: "valid", "invalid" or "failed"

MESSAGE_LIMIT = 1 << 20  # bytes of a validator's standard error kept; the rest is read and dropped
# Seconds between checks of a validator that closed its standard error but has not ended, where the system
# cannot signal its end through a descriptor (no pidfd).
REAP_POLL = 0.001
KILL_GRACE = 1.0  # seconds a killed validator's standard error may stay open


def judge(code, errors, profile):
    """The outcome of a validator run that ended with exit status code (negative: killed by that signal)."""
    message = errors.decode("utf-8", "replace").strip()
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


class ValidatorRun:
    """One validator process in flight: its input still to write, its standard error so far, its deadline.

    The validator runs in a session of its own, so a timeout kills everything it started. Its standard output
    is discarded; its message is its standard error.
    """

    def __init__(self, command, data, timeout, selector):
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, start_new_session=True)
        self.input, self.errors, self.timed_out = memoryview(data), bytearray(), False
        self.deadline = time.monotonic() + timeout
        self.selector = selector
        for stream in (self.process.stdin, self.process.stderr):
            os.set_blocking(stream.fileno(), False)
        if self.input:
            selector.register(self.process.stdin, selectors.EVENT_WRITE, self)
        else:
            self.process.stdin.close()
        selector.register(self.process.stderr, selectors.EVENT_READ, self)
        self.end = self.watch_end()

    def watch_end(self):
        """A descriptor readable once the process ends, registered with the selector; None without pidfd."""
        try:
            end = os.pidfd_open(self.process.pid)
        except (AttributeError, OSError):
            return None
        self.selector.register(end, selectors.EVENT_READ, self)
        return end

    def waits_for_poll(self):
        return self.end is None and self.process.stderr.closed

    def close(self, stream):
        if not stream.closed:
            self.selector.unregister(stream)
            stream.close()

    def step(self, stream):
        """Moves input or standard error on, whichever stream is ready."""
        if stream is self.end:
            return
        if stream is self.process.stdin:
            try:
                self.input = self.input[os.write(stream.fileno(), self.input) :]
            except BrokenPipeError:  # the validator stopped reading: its verdict does not need the rest
                self.input = self.input[:0]
            if not self.input:
                self.close(stream)
            return
        chunk = os.read(stream.fileno(), 65536)
        if chunk:
            self.errors += chunk[: max(0, MESSAGE_LIMIT - len(self.errors))]
        else:
            self.close(stream)

    def kill(self):
        """At the deadline, kills the validator's session; if its standard error is still open a second later
        (held by a process that left the session), stops reading it."""
        if self.timed_out:
            self.close(self.process.stderr)
            self.deadline = math.inf
            return
        self.timed_out, self.deadline = True, time.monotonic() + KILL_GRACE
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass

    def ended(self):
        """True once standard error is closed and the process has ended (its input is then closed too)."""
        if not self.process.stderr.closed or self.process.poll() is None:
            return False
        self.close(self.process.stdin)
        if self.end is not None:
            self.selector.unregister(self.end)
            os.close(self.end)
        return True


def run_validators(runs, jobs, profile, timeout):
    """Runs every (command, data, tag) of runs, at most jobs validators at once, and returns [(tag, Outcome)]
    in the order of runs.

    One thread multiplexes all the pipes, and the next run is taken from runs only when a slot is free, so
    only the inputs of running validators are held in memory.
    """
    results, active, pending = {}, {}, enumerate(runs)
    with selectors.DefaultSelector() as selector:
        while True:
            while len(active) < jobs:
                ordinal, (command, data, tag) = next(pending, (None, (None, None, None)))
                if command is None:
                    break
                active[ordinal] = (tag, ValidatorRun(command, data, timeout, selector))
            if not active:
                break
            wait = min(run.deadline for _, run in active.values()) - time.monotonic()
            if any(run.waits_for_poll() for _, run in active.values()):
                wait = min(wait, REAP_POLL)
            for key, _ in selector.select(None if wait == math.inf else max(0, wait)):
                key.data.step(key.fileobj)
            now = time.monotonic()
            for ordinal, (tag, run) in list(active.items()):
                if run.ended():
                    del active[ordinal]
                    failed = Outcome("failed", f"timed out after {timeout:g} s")
                    results[ordinal] = (tag, failed if run.timed_out else
                                        judge(run.process.returncode, bytes(run.errors), profile))
                elif now >= run.deadline:
                    run.kill()
    return [results[ordinal] for ordinal in sorted(results)]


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
    title = f"coverage over {tests} test{'s' if tests != 1 else ''}, never hit first:"
    return [title] + incomplete + complete


def read_log(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as file:
            return file.read()
    except OSError:
        return None


def gather_coverage(args, accepted, jobs):
    """Runs each accepted test again with an overview log; None when no run wrote one."""
    with tempfile.TemporaryDirectory(prefix="dazezir-probe-") as directory:
        paths = [os.path.join(directory, f"{index}.log") for index in range(len(accepted))]
        runs = [(args.validator + ["--testOverviewLogFileName", log], data, None)
                for log, (_, data) in zip(paths, accepted)]
        run_validators(runs, jobs, args.profile, args.timeout)
        logs = [read_log(path) for path in paths]
        logs = [log for log in logs if log is not None]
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
                        help="also try values that are only probably invalid: -1, 0, past 2^31 and 2^63, "
                        "doubled")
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
    def run(runs):
        return run_validators(runs, args.jobs, args.profile, args.timeout)

    originals = [outcome for _, outcome in run((args.validator, data, None) for _, data in tests)]
    accepted = [test for test, outcome in zip(tests, originals) if outcome.verdict == "valid"]

    def mutant_runs():
        for path, data in accepted:
            for mutant, mutant_data in mutants_of(data, args.seed, args.max_per_test, args.values):
                yield args.validator, mutant_data, (path, mutant)

    results = [(path, mutant, outcome) for (path, mutant), outcome in run(mutant_runs())]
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
        print(f"dazezir-probe: cannot run the validator {args.validator[0]}: {error.strerror}",
              file=sys.stderr)
        return EXIT_ORIGINAL
    sys.stdout.write("".join(line + "\n" for line in text_report(args, report)))
    if args.json:
        try:
            with open(args.json, "w", encoding="utf-8") as file:
                file.write(json.dumps(json_report(args, report), indent=2) + "\n")
        except OSError as error:
            print(f"dazezir-probe: cannot write {args.json}: {error.strerror}", file=sys.stderr)
            return EXIT_ORIGINAL
    return exit_code(report)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
