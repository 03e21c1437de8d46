#!/usr/bin/env python3
"""CPU time and peak memory of the chain's steps, to compare revisions.

vizodaz on the n-alkanes C4-C16, iso-octane, methylcyclohexane, 1-hexene,
1-hexanol and a mixture of five fuels (n-heptane, iso-octane,
methylcyclohexane, 1-hexene, 1-hexanol): species, reactions, CPU time (user +
system, best of RUNS runs), peak resident memory, and the exponent k of
CPU ~ species^k fitted over the n-alkanes C8-C16. Then heatsum, the NASA fit
(tools/heatsum_nasa7.py), mechwrite and the CHEMKIN and YAML writer
(tools/mech_io.py) on the n-heptane and n-hexadecane outputs.

usage: benchmark.py [BUILD_DIR] [RUNS]     (defaults: build, 3)
"""

import math
import os
import shutil
import subprocess
import sys
import tempfile

TOOLS = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(TOOLS)
LIB = os.path.join(TOP, "lib")

ALKANES = [("C%d" % n, "alkane{%d}" % n) for n in range(4, 17)]
OTHERS = [
    ("iso-octane", "fuel{CC(C)(C)CC(C)C}"),
    ("methylcyclohexane", "fuel{CC1CCCCC1}"),
    ("1-hexene", "fuel{C=CCCCC}"),
    ("1-hexanol", "fuel{OCCCCCC}"),
    ("mixture-5", "alkane{7}\nfuel{CC(C)(C)CC(C)C}\nfuel{CC1CCCCC1}\nfuel{C=CCCCC}\nfuel{OCCCCCC}"),
]
GROWTH_FROM, GROWTH_TO = 8, 16  # carbon numbers of the fitted exponent


# GNU time measures its child from outside the interpreter: the peak memory
# that the kernel gives a process started from Python includes Python's own.
GNU_TIME = "/usr/bin/time" if os.access("/usr/bin/time", os.X_OK) else None


def measure(command, cwd, runs):
    """(best CPU seconds, peak resident memory in MB of that run) of a command;
    raises RuntimeError when it fails."""
    best = None
    env = dict(os.environ, BRALO_LIB=LIB)
    peak_file = os.path.join(cwd, ".peak")
    wrapped = [GNU_TIME, "-f", "%M", "-o", peak_file] + command if GNU_TIME else command
    for _ in range(runs):
        with open(os.devnull, "w") as null:
            proc = subprocess.Popen(wrapped, cwd=cwd, env=env, stdout=null, stderr=null)
            _, status, usage = os.wait4(proc.pid, 0)
        code = os.waitstatus_to_exitcode(status)
        if code != 0:
            raise RuntimeError("%s failed with exit code %d" % (" ".join(command), code))
        cpu = usage.ru_utime + usage.ru_stime
        peak = usage.ru_maxrss
        if GNU_TIME:
            with open(peak_file) as f:
                peak = int(f.read().split()[-1])
        if best is None or cpu < best[0]:
            best = (cpu, peak / 1024.0)
    return best


def count_lines(path, predicate):
    with open(path, errors="replace") as f:
        return sum(1 for line in f if predicate(line))


def growth_exponent(points):
    """Least-squares slope of log(CPU) against log(species)."""
    xs = [math.log(s) for s, _ in points]
    ys = [math.log(max(t, 1e-4)) for _, t in points]
    mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
    sxx = sum((x - mx) ** 2 for x in xs)
    return sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sxx if sxx > 0 else float("nan")


def main(argv):
    build = argv[1] if len(argv) > 1 else "build"
    runs = int(argv[2]) if len(argv) > 2 else 3
    if not os.path.isabs(build):
        build = os.path.join(TOP, build)
    exe = {name: os.path.join(build, sub, name) for sub, name in
           (("generator", "vizodaz"), ("thermo_tools", "heatsum"), ("mechwrite", "mechwrite"))}
    for path in exe.values():
        if not os.access(path, os.X_OK):
            print("%s is not built in %s" % (os.path.basename(path), build))
            return 1
    work = tempfile.mkdtemp(prefix="bralo_bench_")
    try:
        print("vizodaz (CPU: best of %d runs)" % runs)
        print("%-18s %8s %9s %8s %8s" % ("fuel", "species", "reactions", "CPU [s]", "mem [MB]"))
        growth = []
        for name, text in ALKANES + OTHERS:
            inp = os.path.join(work, name + ".inp")
            with open(inp, "w") as f:
                f.write(text + "\n")
            cpu, mem = measure([exe["vizodaz"], inp], work, runs)
            species = count_lines(os.path.join(work, name + "_asl.inp"), str.strip) - 1
            reactions = count_lines(os.path.join(work, name + "_rln.inp"), lambda line: "=" in line)
            print("%-18s %8d %9d %8.3f %8.1f" % (name, species, reactions, cpu, mem))
            if name.startswith("C") and GROWTH_FROM <= int(name[1:]) <= GROWTH_TO:
                growth.append((species, cpu))
        if not GNU_TIME:
            print("(no /usr/bin/time: peak memory includes the Python interpreter's)")
        print("growth of CPU with species, n-alkanes C%d-C%d: species^%.2f"
              % (GROWTH_FROM, GROWTH_TO, growth_exponent(growth)))
        print()
        print("thermo and mechanism (CPU: best of %d runs)" % runs)
        print("%-18s %-6s %8s %8s" % ("step", "fuel", "CPU [s]", "mem [MB]"))
        for fuel in ("C7", "C16"):
            steps = [
                ("heatsum", [exe["heatsum"], fuel + "_asl.inp", fuel + "_hts.dat"]),
                ("heatsum_nasa7.py", [sys.executable, os.path.join(TOOLS, "heatsum_nasa7.py"),
                                      fuel + "_hts.dat", fuel + "_nasa.dat"]),
                ("mechwrite", [exe["mechwrite"], fuel + "_rln.inp", fuel + "_nasa.dat"]),
                # the one CHEMKIN file and the Cantera YAML, written without ck2yaml
                ("mech_io.py", [sys.executable, os.path.join(TOOLS, "mech_io.py"), work, fuel]),
            ]
            for step, command in steps:
                cpu, mem = measure(command, work, runs)
                print("%-18s %-6s %8.3f %8.1f" % (step, fuel, cpu, mem))
    except RuntimeError as err:
        print(err)
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
