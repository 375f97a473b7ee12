#!/usr/bin/env python3
"""Runs GoogleTest programs in batches over all cores, then tests/**/*_test.py, and prints only what went wrong."""

import argparse
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

TESTS = Path(__file__).resolve().parent.parent / "tests"
CORES = len(os.sched_getaffinity(0))
BATCH_SECONDS = 900
MAX_BATCH = 25
TEST_RUN = re.compile(r"^\[ RUN      \] (\S+)\n.*?(?:\[ +(OK|FAILED|SKIPPED) +\] \1\b[^\n]*\n|\Z)", re.M | re.S)


def list_tests(program, pattern):
    listing = subprocess.check_output([program, "--gtest_list_tests", f"--gtest_filter={pattern}"], errors="replace")
    names, suite = [], ""
    for line in filter(str.strip, listing.splitlines()):
        if line.startswith(" "):
            names.append(suite + line.split()[0])
        else:
            suite = line.split()[0]
    return [name for name in names if "DISABLED_" not in name]


def run(program, names):
    """Returns the exit status and the output."""
    command = [program, "--gtest_color=no", "--gtest_filter=" + ":".join(names)]
    try:
        done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=BATCH_SECONDS)
        return done.returncode, done.stdout.decode(errors="replace")
    except subprocess.TimeoutExpired as expired:
        return 1, (expired.output or b"").decode(errors="replace") + f"\nNo end after {BATCH_SECONDS} s.\n"


def run_batch(program, names):
    """Returns {name: outcome}. A crash fails its test, and the rest go on in a new process."""
    outcomes = {}
    while waiting := [name for name in names if name not in outcomes]:
        status, output = run(program, waiting)
        ran = {match[1]: (match[2] or "FAILED", match[0]) for match in TEST_RUN.finditer(output)}
        if not ran:
            print(output, flush=True)
            return outcomes | dict.fromkeys(waiting, "FAILED")
        if status != 0 and all(outcome != "FAILED" for outcome, _ in ran.values()):
            # A leak report, or a crash between two tests.
            ran[f"{os.path.basename(program)} after {list(ran)[-1]}"] = "FAILED", output
        for name, (outcome, text) in ran.items():
            outcomes[name] = outcome
            if outcome == "FAILED":
                print(text, flush=True)
    return outcomes


def run_script(script):
    done = subprocess.run([sys.executable, script], capture_output=True, errors="replace")
    if done.returncode:
        print(done.stdout, done.stderr, flush=True)
    return script.name, "FAILED" if done.returncode else "OK"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--filter", default="*")
    parser.add_argument("programs", nargs="+")
    arguments = parser.parse_args()

    batches = []
    for program in arguments.programs:
        names = list_tests(program, arguments.filter)
        count = min(len(names), max(CORES, len(names) // MAX_BATCH + 1))
        batches += [(program, names[first::count]) for first in range(count)]
    with ThreadPoolExecutor(CORES) as pool:
        outcomes = [item for batch in pool.map(lambda batch: run_batch(*batch), batches) for item in batch.items()]
        if arguments.filter == "*":
            outcomes += pool.map(run_script, TESTS.rglob("*_test.py"))

    passed, failed, skipped = ([name for name, got in outcomes if got == kind] for kind in ("OK", "FAILED", "SKIPPED"))
    for name in sorted(failed):
        print("FAILED", name)
    print(f"{len(passed)} passed, {len(failed)} failed" + (f", {len(skipped)} skipped" if skipped else ""))
    return 0 if passed and not failed else 1


if __name__ == "__main__":
    sys.exit(main())
