#!/usr/bin/env python3
"""What a generated mechanism costs in Cantera, and the skeletal reducer.

  1. n-hexadecane (alkane{16}) through the chain, converted by ck2yaml; one
     constant-volume ignition of the stoichiometric mixture in air at 800 K,
     20 bar (tools/ignition.py, T-rise) with the solver the harness uses
     (sparse preconditioned for a mechanism of this size), and with --dense
     the dense solver as well (some ten minutes or more).
  2. n-heptane reduced by tools/reduce.py over 650-1300 K (six temperatures),
     10 and 40 bar, phi 0.5, 1 and 2, then checked on a finer grid (14
     temperatures, 10, 20 and 40 bar, the same ratios).
  3. n-hexadecane reduced over 650-1300 K (four temperatures), 10 and 40
     bar, phi 0.5, 1 and 2, on --jobs workers (default 4).
Each step prints its whole-process wall time, CPU time of the process and
its workers, and the figures of its report.

usage: benchmark_cantera.py [--build DIR] [--out DIR] [--jobs N] [--dense] [--only 1,2,3]
"""

import argparse
import os
import resource
import subprocess
import sys
import time

TOOLS = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(TOOLS)
sys.path.insert(0, TOOLS)

import run_chain  # noqa: E402


def timed(command, log):
    """Runs command; (wall s, CPU s of it and its children, exit code)."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.time()
    with open(log, "w") as f:
        code = subprocess.run(command, stdout=f, stderr=subprocess.STDOUT).returncode
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return time.time() - start, cpu, code


def mechanism(build, out, text, name):
    folder = os.path.join(out, name)
    os.makedirs(folder, exist_ok=True)
    fuel = os.path.join(out, name + ".inp")
    with open(fuel, "w") as f:
        f.write(text + "\n")
    run_chain.build_mechanism(fuel, build, os.path.join(TOP, "lib"), folder)
    return folder


def tail(path, lines=3):
    with open(path) as f:
        return "".join(f.readlines()[-lines:])


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(TOP, "build"))
    parser.add_argument("--out", default=os.path.join(TOP, "out", "benchmark-cantera"))
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--dense", action="store_true", help="the n-hexadecane ignition with the dense solver too")
    parser.add_argument("--only", default="1,2,3", help="steps to run, e.g. 1,3")
    args = parser.parse_args(argv[1:])
    steps = {int(s) for s in args.only.split(",") if s.strip()}
    build, out = os.path.abspath(args.build), os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    c16 = c7 = None
    if steps & {1, 3}:
        c16 = mechanism(build, out, "alkane{16}", "n-hexadecane")
        import ignition

        c16_yaml = ignition.convert(c16, "n-hexadecane")
    if 1 in steps:
        for solver in ("auto", "dense") if args.dense else ("auto",):
            log = os.path.join(out, "ignition-%s.log" % solver)
            wall, cpu, code = timed([sys.executable, os.path.join(TOOLS, "ignition.py"), c16, "n-hexadecane",
                                     "--T", "800", "--P", "20", "--X", "C16H34:1,O2:24.5,N2:92.12",
                                     "--solver", solver], log)
            print("n-hexadecane ignition, 800 K, 20 bar, phi 1 (%s solver): %.0f s wall, %.0f s CPU; %s"
                  % (solver, wall, cpu, tail(log, 1).strip()), flush=True)
    if 2 in steps:
        c7 = mechanism(build, out, "alkane{n-heptane}", "n-heptane")
        log = os.path.join(out, "reduce-n-heptane.log")
        wall, cpu, code = timed([sys.executable, os.path.join(TOOLS, "reduce.py"), c7, "--jobs", str(args.jobs),
                                 "--plot"], log)
        print("n-heptane reduced: %.0f s wall, %.0f s CPU (%d workers)\n%s" % (wall, cpu, args.jobs, tail(log, 6)),
              flush=True)
        log = os.path.join(out, "check-n-heptane.log")
        reduced = os.path.join(c7, "reduced", "n-heptane_red.yaml")  # the chain's name, not ck2yaml's
        wall, cpu, code = timed([sys.executable, os.path.join(TOOLS, "reduce.py"), c7, "--check", reduced,
                                 "--T", "650:1300:14", "--P", "10,20,40", "--jobs", str(args.jobs), "--plot"], log)
        print("n-heptane reduced, on 126 conditions: %s" % tail(log, 3), flush=True)
    if 3 in steps:
        log = os.path.join(out, "reduce-n-hexadecane.log")
        wall, cpu, code = timed([sys.executable, os.path.join(TOOLS, "reduce.py"),
                                 c16_yaml, "--fuel", "C16H34", "--T", "650:1300:4",
                                 "--jobs", str(args.jobs), "--max-checks", "20"], log)
        print("n-hexadecane reduced: %.0f s wall, %.0f s CPU (%d workers)\n%s" % (wall, cpu, args.jobs,
                                                                                 tail(log, 6)), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
