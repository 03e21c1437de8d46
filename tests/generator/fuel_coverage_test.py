#!/usr/bin/env python3
"""vizodaz generates every supported fuel of the fuel set to its end.

  fuel_coverage_test.py VIZODAZ FUEL_SET LIB TIER...

Runs vizodaz on each fuel of FUEL_SET whose tier is one of TIER, each in a
scratch folder of its own. The tier "patterns" stands for fuels made here
rather than listed: every one-ring alkane up to C10 with one alkyl group
(methyl to butyl, the branched C3 and C4 groups too) or two n-alkyl groups
on one carbon or on two (1,2- 1,3- and 1,4-, and across a larger ring), on
rings of three to eight carbons, and every open-chain alkane up to C10 with
three or four methyl branches. Every run must end with exit code 0, its
species count printed and no ERROR line; no species may be left unreacted
for want of a type name or a dispatch row ("unknown type of molecule"); every species of every reaction line is a record of the run's
<base>_mol.dat or of the library's mol_main.dat; every reaction line
balances, its atoms counted from those records (hydrogens implicit: valence
less radical electrons less bond orders); no generated species has an atom
whose bonds and radical electrons exceed its valence; no reaction has the
same species on both sides; every rate label (each term of a sum "[A]+[B]")
is a macro of the library's rxn_macr.dat, as mechwrite will require.
"""

import concurrent.futures
import itertools
import os
import re
import subprocess
import sys
import tempfile
from collections import Counter

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "common"))
from lib_files import read_macros  # noqa: E402

# Valences of the elements a generated species can hold.
VALENCE = {1: 1, 6: 4, 7: 3, 8: 2}
SYMBOL = {1: "H", 6: "C", 7: "N", 8: "O"}


def read_fuel_set(path):
    """(name, SMILES, tier) for each line; "!" starts a comment."""
    fuels = []
    with open(path) as f:
        for line in f:
            fields = line.split("!", 1)[0].split()
            if not fields:
                continue
            if len(fields) != 3:
                raise ValueError("%s: expected name, SMILES and tier: %s" % (path, line.strip()))
            fuels.append(tuple(fields))
    return fuels


def read_records(path):
    """Species name -> (element counts, problems) of a molecule-record file."""
    with open(path) as f:
        tokens = re.sub(r"!.*", "", f.read()).replace(",", " ").split()
    species = {}
    counts = problems = None
    structures = 0
    k = 0
    while k < len(tokens):
        if tokens[k] == "molecule{":
            counts, problems = Counter(), []
            species[tokens[k + 1].strip("[]")] = (counts, problems)
            structures = 0
        elif tokens[k] == "molecInfo{":
            # The structure; a resonance-stabilised species' record adds the
            # summed structure of its resonance forms, which is no molecule.
            structures += 1
        elif tokens[k] == "atomInfo{" and structures == 1:
            element, radical, n_bonds = (int(t) for t in tokens[k + 1:k + 4])
            # bondInfo{ order element partner } per bond, after the three numbers.
            order_sum = sum(int(tokens[k + 5 + 5 * b]) for b in range(n_bonds))
            counts[SYMBOL.get(element, str(element))] += 1
            hydrogens = VALENCE.get(element, 0) - radical - order_sum
            if hydrogens < 0:
                problems.append("an atom of element %d exceeds its valence" % element)
            if hydrogens > 0:
                counts["H"] += hydrogens
            k += 4 + 5 * n_bonds
        k += 1
    return species


ALKYL = {1: "C", 2: "CC", 3: "CCC", 4: "CCCC"}
ALKYL_NAME = {1: "methyl", 2: "ethyl", 3: "propyl", 4: "butyl"}
BRANCHED_ALKYL = {"isopropyl": ("C(C)C", 3), "isobutyl": ("CC(C)C", 4),
                  "sec-butyl": ("C(C)CC", 4), "tert-butyl": ("C(C)(C)C", 4)}
RING_NAME = {3: "cyclopropane", 4: "cyclobutane", 5: "cyclopentane", 6: "cyclohexane",
             7: "cycloheptane", 8: "cyclooctane"}
CHAIN_NAME = {4: "butane", 5: "pentane", 6: "hexane", 7: "heptane"}
MAX_CARBONS = 10


def ring_smiles(size, groups):
    """SMILES of a ring of `size` carbons with (position, group SMILES) groups."""
    text = ""
    for position in range(1, size + 1):
        text += "C" + ("1" if position == 1 else "")
        text += "".join("(%s)" % g for p, g in groups if p == position)
        text += "1" if position == size else ""
    return text


def ring_patterns():
    """(name, SMILES) of every one-ring alkane of the patterns tier."""
    fuels = []
    for size in sorted(RING_NAME):
        ring = RING_NAME[size]
        for n in sorted(ALKYL):
            if size + n <= MAX_CARBONS:
                fuels.append((ALKYL_NAME[n] + ring, ring_smiles(size, [(1, ALKYL[n])])))
        for name, (group, n) in sorted(BRANCHED_ALKYL.items()):
            if size + n <= MAX_CARBONS:
                fuels.append((name + ring, ring_smiles(size, [(1, group)])))
        # The second group on carbon 1 (1,1-) or on carbon k, up to the
        # carbon across the ring; a pair of different groups in either order
        # is one molecule.
        for k in range(1, size // 2 + 2):
            for a in sorted(ALKYL):
                for b in range(a, 5):
                    if size + a + b > MAX_CARBONS:
                        continue
                    if a == b:
                        name = "1,%d-di%s%s" % (k, ALKYL_NAME[a], ring)
                    else:
                        name = "1-%s-%d-%s%s" % (ALKYL_NAME[b], k, ALKYL_NAME[a], ring)
                    fuels.append((name, ring_smiles(size, [(1, ALKYL[a]), (k, ALKYL[b])])))
    return fuels


def methyl_branched_patterns():
    """(name, SMILES) of every open-chain alkane up to MAX_CARBONS carbons
    with three or four methyl branches (at most two on one carbon)."""
    fuels = {}
    for chain in sorted(CHAIN_NAME):
        for branches in (3, 4):
            if chain + branches > MAX_CARBONS:
                continue
            for places in itertools.combinations_with_replacement(range(2, chain), branches):
                if any(places.count(p) > 2 for p in places):
                    continue
                # Numbered from the end that gives the lower locants.
                places = min(places, tuple(sorted(chain + 1 - p for p in places)))
                if (chain, places) in fuels:
                    continue
                smiles = "".join("C" + "(C)" * places.count(c) for c in range(1, chain + 1))
                name = "%s-%smethyl%s" % (",".join(map(str, places)),
                                          "tri" if branches == 3 else "tetra", CHAIN_NAME[chain])
                fuels[(chain, places)] = (name, smiles)
    return [fuels[key] for key in sorted(fuels)]


def check_run(vizodaz, lib, smiles):
    """Problems of one fuel's generation, as texts."""
    with tempfile.TemporaryDirectory(prefix="bralo_fuel_") as work:
        with open(os.path.join(work, "fuel.inp"), "w") as f:
            f.write("fuel{%s}\n" % smiles)
        env = dict(os.environ, BRALO_LIB=lib)
        run = subprocess.run([vizodaz, "fuel.inp"], cwd=work, env=env, stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, universal_newlines=True)
        problems = ["exit code %d" % run.returncode] if run.returncode != 0 else []
        problems += [line for line in run.stdout.splitlines()
                     if line.startswith("ERROR") or "unknown type of molecule" in line]
        if not re.search(r"^\d+ species generated\.$", run.stdout, re.M):
            problems.append("no species count at the end of the run")
        return problems or check_outputs(os.path.join(work, "fuel"), lib)


def read_macro_names(lib):
    """The keys of rxn_macr.dat."""
    return set(read_macros(os.path.join(lib, "rxn_macr.dat")))


def check_outputs(base, lib):
    """Problems of the species records and reaction lines of one generation."""
    problems = []
    macros = read_macro_names(lib)
    records = read_records(os.path.join(lib, "mol_main.dat"))
    generated = read_records(base + "_mol.dat")
    for species, (_, species_problems) in generated.items():
        problems += ["%s: %s" % (species, p) for p in species_problems]
    records.update(generated)

    with open(base + "_rln.inp") as f:
        lines = [line for line in f.read().splitlines()[1:] if line.strip()]
    for line in lines:
        equation, _, tail = line.partition("$")
        if "=" not in equation or not tail.split():
            problems.append("not a reaction line: " + line)
            continue
        label = tail.split()[0]
        terms = re.findall(r"\[([^]]+)\]", label) if label.endswith("]") else [label]
        problems += ["no rate macro %s: %s" % (t, line) for t in terms if t not in macros]
        sides = []
        for side in equation.split("="):
            total = Counter()
            for species in side.split():
                if species not in records:
                    problems.append("no record of %s: %s" % (species, line))
                    continue
                total.update(records[species][0])
            sides.append((sorted(side.split()), total))
        if sides[0][1] != sides[1][1]:
            problems.append("unbalanced: " + line)
        if sides[0][0] == sides[1][0]:
            problems.append("same species on both sides: " + line)
    return problems


def main(argv):
    if len(argv) < 5:
        print(__doc__)
        return 2
    vizodaz, fuel_set, lib = argv[1:4]
    tiers = set(argv[4:])
    fuels = [(name, smiles) for name, smiles, tier in read_fuel_set(fuel_set) if tier in tiers]
    if "patterns" in tiers:
        listed = {name for name, _ in fuels}
        fuels += [f for f in ring_patterns() + methyl_branched_patterns() if f[0] not in listed]
    if not fuels:
        print("no fuel of the tiers %s in %s" % (" ".join(sorted(tiers)), fuel_set))
        return 1
    failed = 0
    # Each run is one vizodaz process: half the cores (two to four) leave the
    # tests that ctest runs beside this one room.
    workers = max(2, min(4, (os.cpu_count() or 2) // 2))
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        runs = {name: pool.submit(check_run, vizodaz, lib, smiles) for name, smiles in fuels}
        for name, smiles in fuels:
            problems = runs[name].result()
            print("%-28s %s" % (name, "ok" if not problems else "FAILED"))
            for p in problems[:20]:
                print("    " + p)
            failed += 1 if problems else 0
    print("%d of %d fuels failed" % (failed, len(fuels)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
