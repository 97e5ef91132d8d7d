#!/usr/bin/env python3
"""Runs the monkey with the seeds from 1 up, several at a time, and ends with the sums of their figures."""

import argparse
import json
import subprocess
import sys
from collections import Counter
from concurrent.futures import ThreadPoolExecutor

NOT_SUMMED = ("passed", "seed", "fingerprint")


def run_seed(program, seed, frames):
    """Gives the run's figures, or None when it has failed."""
    command = [program, "--seed", str(seed), "--monkey", str(frames)]
    run = subprocess.run(command, capture_output=True, text=True, errors="replace")
    if run.returncode == 0:
        return json.loads(run.stdout)
    print(f"{run.stderr}To see it again: {' '.join(command)}\n", file=sys.stderr)
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program")
    for name in ("seeds", "frames", "jobs"):
        parser.add_argument(name, type=int)
    args = parser.parse_args()

    seeds = range(1, args.seeds + 1)
    with ThreadPoolExecutor(args.jobs) as pool:
        runs = list(pool.map(lambda seed: run_seed(args.program, seed, args.frames), seeds))
    failed = [seed for seed, figures in zip(seeds, runs) if figures is None]
    sums = Counter()
    for figures in filter(None, runs):
        sums.update({name: value for name, value in figures.items() if name not in NOT_SUMMED})
    print(json.dumps({"seeds": args.seeds, "failedSeeds": failed, **sums}))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
