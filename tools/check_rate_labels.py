#!/usr/bin/env python3
"""Lists the rate labels vizodaz can write and checks them against rxn_macr.dat.

The fixed label families of the reaction classes are expanded here; the
site-dependent ones (H abstraction by reagent and site, R + O2 by site, RO2 and
R isomerisation by donor, HO2 elimination, QOOH decomposition by site code) are
expanded from the site lists of rxn_site.dat when that file exists.
Reports labels missing from the macro table, macro records that are malformed
or defined twice, and (with -v) macros that no label uses.

usage: check_rate_labels.py [-v] [--fixed-only] [LIB_DIR]   (default: lib/ next to tools/)
  -v            also list macros that no label uses
  --fixed-only  check the fixed families only, not the labels built from site names
exit code 1 when a label is missing or the table is malformed.
"""
import os
import re
import sys


def tokens_of(path):
    """The token syntax of the record libraries: blank, comma, control characters
    separate; "!" starts a comment."""
    out = []
    for line in open(path, encoding="latin-1"):
        line = line.split("!")[0]
        out += [t for t in re.split(r"[\s,\x00-\x1f\x7f]+", line) if t]
    return out


def read_macros(path, problems):
    tokens = tokens_of(path)
    names, i = {}, 0
    while i < len(tokens):
        name = tokens[i]
        size = 10 if name.startswith("Troe/") else 3
        values = tokens[i + 1:i + 1 + size]
        if len(values) < size:
            problems.append("record of %s cut short" % name)
            break
        for v in values:
            try:
                float(v)
            except ValueError:
                problems.append("%s: value %r is not a number" % (name, v))
        if name in names:
            problems.append("%s defined twice" % name)
        names[name] = values
        i += 1 + size
    return names


def fixed_labels():
    labels = set()
    add = labels.update
    add(["Habs/by-RO2/HO2", "Habs/by-RO2/H2O2", "Oabs/by-R/RO2", "Oabs/by-Allyl/RO2",
         "Cplx/RO2/RO2", "Rv/Dcmp/C-H", "Rv/Dcmp/allyC-H", "Rcmb/RO-OH", "Troe/Rcmb/RO-OH"])
    # Second H shift of O2QOOH: codeA p/s/t, codeB p/s (or allylic Ap/As), path of n bonds.
    for n in range(1, 6):
        for b in ("Ap", "As"):
            labels.add("Isom/O2QOOH/%d%s" % (n + 4, b))
    for b in "ps":
        labels.add("Isom/O2QOOH/9%s" % b)
        for n in range(1, 5):
            for a in "pst":
                labels.add("Isom/O2QOOH/%d%s%s" % (n + 4, a, b))
    for n in range(1, 5):
        for a in "ps":
            labels.add("Isom/O2QOOH/OHO%d%st" % (n + 6, a))
    for a in "pst":
        for x in "st":
            labels.add("Isom/RO2/6%s%s" % (a, x))
        for x in "pst":
            labels.add("Isom/RO2/7%s%s" % (a, x))
    add(["Adtn/O2/aHvin/HO2", "Adtn/O2/aHvin/OH", "Adtn/O2/aRvin/OH", "Adtn/O2/Allyl",
         "Adtn/O2/Vinyl", "Adtn/O2/HCOQ/ts6", "Adtn/O2/HCOQ/ts7", "Adtn/O2/RCOQ/ts7"])
    add(["Rcmb/R/O2/OhT", "Rcmb/R/O2/OhS", "Iadd/RdO2/near5", "Iadd/RdO2/near6", "Iadd/RdO2/near7"])
    add(["Rv/Dcmp/C-C", "Rv/Dcmp/C-Me", "Dcmp/CycC-C"])
    # Beta scission ("unknown", for radical centres other than C and O, is never
    # reached by species of C, H and O and has no macro).
    add(["Dcmp/RO", "Dcmp/Cyc.C-C", "Rv/Dcmp/.CC(-H)C", "Rv/Dcmp/.CO-H", "Rv/Dcmp/.CC-H",
         "Dcmp/.CO-OH", "Rv/Dcmp/.CC(-C)C", "Rv/Dcmp/.CO-C", "Rv/Dcmp/.CC-C"])
    for e in "ei":
        for k in range(5):
            labels.add("Rv/Dcmp/.CCOH/%s%d" % (e, k))
    add(["Rv/Dcmp/RCOp", "Rv/Dcmp/RCOs", "Rv/Dcmp/RCOt", "Rv/Dcmp/OCCV", "Rv/Dcmp/.CC-OH"])
    add(["Dcmp/QaOOH/=/C=O/OH"])
    add(["AdEl/H/DB", "Adtn/O/DB/nosb", "Adtn/O/DB/R", "Adtn/O/DB/2Ror1V", "Adtn/HO2/DB/nosb",
         "Adtn/HO2/DB/R", "Adtn/HO2/DB/2R", "Adtn/HO2/DB/more"])
    add(["Adtn/H/C=C=O", "Adtn/O/C=C=O", "Adtn/OH/C=C=O", "Isom/Enol", "Adtn/H/Enol"])
    return labels


def read_site_lists(path):
    """List key -> (reagent table [(reagent, coproduct)],
    sites [(name, reagent names, unpaired electrons of the pattern's atom)])."""
    tokens = tokens_of(path)
    lists, i = {}, 0

    def expect(word):
        nonlocal i
        if tokens[i] != word:
            raise ValueError("expected %s at token %d, found %s" % (word, i, tokens[i]))
        i += 1

    while i < len(tokens):
        key = tokens[i][1:-1]
        i += 1
        expect("reagentMast{")
        i += 1  # nStable
        reagents = []
        while tokens[i] != "}":
            parts = [p for p in tokens[i].split("/") if p]
            reagents.append((parts[0], parts[1]))
            i += 1
        i += 1
        expect("rxnSiteList{")
        i += 1  # window
        count = int(tokens[i])
        i += 1
        sites = []
        for _ in range(count):
            name = tokens[i][1:-1]
            i += 2  # name, rank
            radical = int(tokens[i + 2])  # groupAtom{ element radical ...
            depth = 0
            while True:  # the groupAtom record, nested groupNeighbor records included
                t = tokens[i]
                i += 1
                if t.endswith("{"):
                    depth += 1
                elif t == "}":
                    depth -= 1
                    if depth == 0:
                        break
            expect("reagentList{")
            names = set()
            while tokens[i] != "}":
                names.add(tokens[i].lstrip("."))
                i += 1
            i += 1
            sites.append((name, names, radical))
        expect("}")
        lists.setdefault(key, (reagents, sites))
    return lists


def site_labels(lists):
    labels = set()
    habs_reagents, habs_sites = lists.get("Habs", ([], []))
    for name, admitted, _ in habs_sites:
        for reagent, _ in habs_reagents:
            if reagent in admitted:
                labels.add("Habs/by-%s/%s" % (reagent, name))
        if "RO2" in admitted:
            labels.add("Habs/by-RO2/%s" % name)
    for name, _, _ in lists.get("Recomb", ([], []))[1]:
        labels.add("Rcmb/R/O2/" + name)
        labels.add("Troe/Rcmb/R/O2/" + name)
    isom = lists.get("Isom", ([], []))[1]
    # Donors are the sites of closed-shell carbons; radical sites start a search
    # ("o..." a peroxy radical, any other name an alkyl-type radical).
    donors = {name.split("_")[0] for name, _, radical in isom if radical == 0}
    radical_sites = [name for name, _, radical in isom if radical > 0]
    alkyl_sites = [name for name in radical_sites if not name.startswith("o")]
    for donor in donors:
        for ring in range(5, 9):
            for code in "pst":
                labels.add("Isom/RO2/%d%s%s" % (ring, code, donor))
        for ring in (5, 6):
            for site in alkyl_sites:
                labels.add("Isom/R/%d%s%s" % (ring, site[:1], donor))
        for code in ("p", "s", "t", "Ap", "As", "At"):
            labels.add("Elim/HO2/RO2/%s%s" % (code, donor))
    for site in alkyl_sites:  # H shift of carbonyl radicals: "Isom/R/" + ring + site letter + "t"
        for ring in (5, 6):
            labels.add("Isom/R/%d%st" % (ring, site[:1]))
    # QOOH decomposition: S is the radical site's code, "p" without a site entry.
    codes = {"p"} | {name[:2] if name[:1] in ("A", "O") else name[:1]
                     for name in alkyl_sites if name}
    for s in codes:
        for d in "pst":
            labels.add("Dcmp/QOOH/=/=O/OH%s%s" % (d, s))
            for ring in range(3, 7):
                labels.add("Dcmp/QOOH/cyc%dQO%s%s" % (ring, d, s))
            labels.add("Dcmp/QOOH/cyc4QO%sQ%s" % (d, s))
            labels.add("Dcmp/QOOH/cyc4QO%sT%s" % (d, s))
            for letters in ("SQ", "QS"):
                labels.add("Dcmp/QOOH/cyc5QO%s%s%s" % (d, letters, s))
        if s.startswith("A"):
            for ring in range(3, 7):
                labels.add("Dcmp/QOOH/cyc%dQO%s" % (ring, s))
    return labels


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("-")]
    verbose = "-v" in sys.argv[1:]
    fixed_only = "--fixed-only" in sys.argv[1:]
    lib = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib")
    problems = []
    macros = read_macros(os.path.join(lib, "rxn_macr.dat"), problems)
    labels = fixed_labels()
    site_file = os.path.join(lib, "rxn_site.dat")
    if fixed_only:
        pass
    elif os.path.exists(site_file):
        labels |= site_labels(read_site_lists(site_file))
    else:
        print("rxn_site.dat not found: site-dependent labels not checked")
    missing = sorted(labels - set(macros))
    for p in problems:
        print("problem:", p)
    for label in missing:
        print("missing:", label)
    if verbose:
        for name in sorted(set(macros) - labels):
            print("unused:", name)
    print("%d labels, %d macros, %d missing, %d problems"
          % (len(labels), len(macros), len(missing), len(problems)))
    return 1 if missing or problems else 0


if __name__ == "__main__":
    sys.exit(main())
