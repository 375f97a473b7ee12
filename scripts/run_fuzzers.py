#!/usr/bin/env python3
"""Runs every tests/fuzz/<Name>Fuzzer.cpp briefly, from the seeds in tests/fuzz/corpus/<Name>/."""

import argparse
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "tests/fuzz"


def fuzz(name, build, seconds):
    # New inputs go to the first folder, so the seeds stay as they are.
    found = build / "corpus" / name
    found.mkdir(parents=True, exist_ok=True)
    seeds = [folder for folder in (SOURCES / "corpus" / name,) if folder.is_dir()]
    options = [f"-max_total_time={seconds}", "-timeout=60", f"-artifact_prefix={build}/{name}-"]
    done = subprocess.run([build / "bin" / f"{name}Fuzzer", *options, found, *seeds], stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, errors="replace")
    lines = done.stdout.splitlines() or ["no output"]
    print(f"{name}: " + ("\n".join(["FAILED", *lines[-80:]]) if done.returncode else lines[-1]), flush=True)
    return done.returncode == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--seconds", type=int, default=10)
    parser.add_argument("build", type=Path)
    arguments = parser.parse_args()

    names = sorted(source.name.removesuffix("Fuzzer.cpp") for source in SOURCES.glob("*Fuzzer.cpp"))
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        results = list(pool.map(lambda name: fuzz(name, arguments.build, arguments.seconds), names))
    print(f"{results.count(True)} passed, {results.count(False)} failed")
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
