#!/usr/bin/env python3
"""Writes lib/rxn_macr.dat, the rate macros behind vizodaz's rate labels.

A macro is the rate of one equivalent reaction path: for an H-atom transfer
from a carbon site, the rate for that site with all its H atoms. Units: A in
cm, mol, s; n; E in cal/mol. "Rv/" macros give the rate of the reverse
(association) direction; "Troe/" macros add a low-pressure limit and Troe
parameters, which vizodaz's reaction lines replace by their own block.

Each family below carries its source note into the file. Site-dependent
families (H abstraction, R + O2, RO2 and R isomerisation by donor site, HO2
elimination, QOOH ring closure) follow once the reaction-site library names
its sites; tools/check_rate_labels.py lists what is still missing.

usage: make_rate_macros.py [OUTPUT]   (default: lib/rxn_macr.dat next to tools/)
"""
import os
import sys

# RO2 isomerisation rate rules per H atom (Curran et al., Combust. Flame 129
# (2002) 253): transition-state ring size -> A per H, Ea for a primary,
# secondary and tertiary C-H (cal/mol). Ring 9 continues the A trend.
RO2_SHIFT = {
    5: (1.000e11, {"p": 29400, "s": 26850, "t": 24100}),
    6: (1.250e10, {"p": 24400, "s": 20850, "t": 19100}),
    7: (1.563e9, {"p": 22350, "s": 19050, "t": 17050}),
    8: (1.953e8, {"p": 25550, "s": 22050, "t": 20050}),
    9: (2.441e7, {"p": 25550, "s": 22050, "t": 20050}),
}
H_PER_SITE = {"p": 3, "s": 2, "t": 1}


def line(name, a, n, e, *falloff):
    text = "%-36s %10.3E %7.3f %9.1f" % (name, a, n, e)
    if falloff:
        text += "   " + " ".join("%g" % v for v in falloff)
    return text


def families():
    out = []

    def family(note, rows):
        out.append("")
        out.extend("! " + part for part in note)
        out.extend(line(*row) for row in rows)

    family(["Peroxy radicals with HO2, H2O2, alkyl and peroxy radicals: rate rules of",
            "Curran et al., Combust. Flame 129 (2002) 253 (allylic radicals as alkyl)."],
           [("Habs/by-RO2/HO2", 1.75e10, 0, -3275),
            ("Habs/by-RO2/H2O2", 2.40e12, 0, 10000),
            ("Oabs/by-R/RO2", 7.00e12, 0, -1000),
            ("Oabs/by-Allyl/RO2", 7.00e12, 0, -1000),
            ("Cplx/RO2/RO2", 1.40e16, -1.61, 1860)])

    family(["H + alkenyl radical association (reverse of C-H fission of alkene fuels):",
            "high-pressure radical-radical recombination, order of Tsang & Hampson,",
            "J. Phys. Chem. Ref. Data 15 (1986) 1087."],
           [("Rv/Dcmp/C-H", 1.0e14, 0, 0),
            ("Rv/Dcmp/allyC-H", 1.0e14, 0, 0)])

    family(["RO + OH association to ROOH: estimated high-pressure radical-radical rate.",
            "The fall-off form carries placeholder low-pressure data; the reaction line",
            "supplies its own block."],
           [("Rcmb/RO-OH", 2.0e13, 0, 0),
            ("Troe/Rcmb/RO-OH", 2.0e13, 0, 0, 1.0e25, -3.0, 0.0, 0.5, 100, 2000, 5000)])

    rows = []
    # Second H shift of O2QOOH to a ketohydroperoxide + OH: the RO2 rule for the
    # H on the hydroperoxide carbon with Ea lowered by 3 kcal/mol (Curran 2002);
    # allylic H a further 3 kcal/mol lower.
    for ring in range(5, 9):
        a, ea = RO2_SHIFT[ring]
        for code_a in "pst":
            rows.append(("Isom/O2QOOH/%d%sp" % (ring, code_a), 2 * a, 0, ea["s"] - 3000))
            rows.append(("Isom/O2QOOH/%d%ss" % (ring, code_a), a, 0, ea["t"] - 3000))
    for ring in range(5, 10):
        a, ea = RO2_SHIFT[ring]
        if ring == 9:
            rows.append(("Isom/O2QOOH/9p", 2 * a, 0, ea["s"] - 3000))
            rows.append(("Isom/O2QOOH/9s", a, 0, ea["t"] - 3000))
        rows.append(("Isom/O2QOOH/%dAp" % ring, 2 * a, 0, ea["s"] - 6000))
        rows.append(("Isom/O2QOOH/%dAs" % ring, a, 0, ea["t"] - 6000))
    family(["O2QOOH = ketohydroperoxide + OH (second H shift, written as one step):",
            "Curran et al. 2002 rule, per hydroperoxide carbon with all its H atoms."], rows)

    rows = []
    for ring in range(7, 11):
        for code_a in "ps":
            rows.append(("Isom/O2QOOH/OHO%d%st" % (ring, code_a), 4.0e10, 0, 12000))
    family(["H exchange between -OOH and -OO. of an O2QOOH: estimate (fast, low barrier)."],
           rows)

    rows = []
    for ring, donors in ((6, "st"), (7, "pst")):
        a, ea = RO2_SHIFT[ring]
        for code_a in "pst":
            for d in donors:
                rows.append(("Isom/RO2/%d%s%s" % (ring, code_a, d), a * H_PER_SITE[d], 0, ea[d]))
    family(["RO2 = QOOH, 6- and 7-membered transition states by donor class (the shifts",
            "that O2QOOH chemistry names): Curran et al. 2002, A per site with all its H."],
           rows)

    family(["O2 with vinoxy, allyl, vinyl and carbonyl-substituted radicals, taken on to",
            "the products: vinoxy, allyl and vinyl values as used in C2-C3 mechanisms",
            "after Baulch et al., J. Phys. Chem. Ref. Data 34 (2005) 757; the carbonyl",
            "radical channels are estimates (O2 addition times the share of the H shift)."],
           [("Adtn/O2/aHvin/HO2", 1.88e5, 2.37, 23730),
            ("Adtn/O2/aHvin/OH", 8.95e13, -0.60, 10120),
            ("Adtn/O2/aRvin/OH", 8.95e13, -0.60, 10120),
            ("Adtn/O2/Allyl", 7.14e15, -1.21, 21046),
            ("Adtn/O2/Vinyl", 4.58e16, -1.39, 1015),
            ("Adtn/O2/HCOQ/ts6", 1.0e11, 0, 0),
            ("Adtn/O2/HCOQ/ts7", 5.0e10, 0, 0),
            ("Adtn/O2/RCOQ/ts7", 2.0e10, 0, 0)])

    family(["alpha-hydroxyalkyl + O2 = carbonyl + HO2 (S: secondary, T: tertiary radical",
            "carbon): of the order of CH2OH + O2 (Baulch et al. 2005); estimates."],
           [("Rcmb/R/O2/OhS", 1.8e13, 0, 0),
            ("Rcmb/R/O2/OhT", 1.0e13, 0, 0)])

    family(["Ring closure of an unsaturated peroxy radical onto its C=C, by ring size:",
            "estimates."],
           [("Iadd/RdO2/near5", 1.0e10, 0, 20000),
            ("Iadd/RdO2/near6", 5.0e9, 0, 15000),
            ("Iadd/RdO2/near7", 1.0e9, 0, 15000)])

    family(["C-C fission of stable molecules, given as radical + radical association",
            "(Tsang & Hampson 1986 order); ring opening of cycloalkanes to the alkene",
            "isomer as the forward rate (estimate)."],
           [("Rv/Dcmp/C-C", 8.0e12, 0, 0),
            ("Rv/Dcmp/C-Me", 1.0e13, 0, 0),
            ("Dcmp/CycC-C", 5.0e16, 0, 88000)])

    rows = [("Rv/Dcmp/.CC(-H)C", 1.3e13, 0, 3260),
            ("Rv/Dcmp/.CC-H", 1.3e13, 0, 1560),
            ("Rv/Dcmp/.CO-H", 5.4e11, 0.454, 3600),
            ("Rv/Dcmp/.CC(-C)C", 1.0e11, 0, 9000),
            ("Rv/Dcmp/.CC-C", 3.3e11, 0, 7700),
            ("Rv/Dcmp/.CO-C", 1.0e11, 0, 12000),
            ("Dcmp/RO", 2.0e13, 0, 15000),
            ("Dcmp/Cyc.C-C", 3.0e13, 0, 30000),
            ("Dcmp/.CO-OH", 1.0e13, 0, 3000)]
    for end in "ei":
        for subst in range(5):
            rows.append(("Rv/Dcmp/.CCOH/%s%d" % (end, subst), 9.9e11 if end == "e" else 1.3e12, 0, -960))
    family(["Beta scission of radicals, mostly as the reverse addition of H, alkyl or OH",
            "to the double bond: H and CH3 additions after Tsang & Hampson 1986 (terminal",
            "vs inner carbon), H + CH2O at O as for CH2OH; OH additions for every number of",
            "substituents alike; alkoxy, ring and alpha-hydroperoxy scissions estimated."],
           rows)

    family(["Carbonyl-substituted, acyl, vinoxy and OCCV radicals: R + CO association",
            "of the order of CH3 + CO (Baulch et al. 2005); the others estimates."],
           [("Rv/Dcmp/RCOp", 1.5e11, 0, 4810),
            ("Rv/Dcmp/RCOs", 1.5e11, 0, 4810),
            ("Rv/Dcmp/RCOt", 1.5e11, 0, 4810),
            ("Rv/Dcmp/OCCV", 1.5e11, 0, 6000),
            ("Rv/Dcmp/.CC-OH", 1.0e12, 0, 0)])

    family(["QOOH of an allylic radical to C=C, C=O and OH: estimate after the",
            "gamma-QOOH scission rule of Curran et al. 2002."],
           [("Dcmp/QaOOH/=/C=O/OH", 5.0e13, 0, 25500)])

    family(["Additions to C=C: H addition-elimination as H + C3H6 = C2H4 + CH3, O + alkene",
            "as O + C2H4 and O + C3H6 (Baulch et al. 2005); HO2 additions estimates",
            "(the reverse of QOOH = alkene + HO2)."],
           [("AdEl/H/DB", 8.8e16, -1.05, 6461),
            ("Adtn/O/DB/nosb", 7.453e6, 1.88, 183),
            ("Adtn/O/DB/R", 1.58e7, 1.76, -1216),
            ("Adtn/O/DB/2Ror1V", 2.0e7, 1.76, -1500),
            ("Adtn/HO2/DB/nosb", 1.0e11, 0, 17000),
            ("Adtn/HO2/DB/R", 1.0e11, 0, 16000),
            ("Adtn/HO2/DB/2R", 1.0e11, 0, 15500),
            ("Adtn/HO2/DB/more", 1.0e11, 0, 15000)])

    family(["Ketenes and enols: H + CH2CO = CH3 + CO of the order of Baulch et al. 2005;",
            "O and OH additions, enol-keto isomerisation and its H-assisted form estimated."],
           [("Adtn/H/C=C=O", 1.1e13, 0, 3400),
            ("Adtn/O/C=C=O", 1.0e13, 0, 2400),
            ("Adtn/OH/C=C=O", 6.0e12, 0, -1000),
            ("Isom/Enol", 7.5e12, 0, 56000),
            ("Adtn/H/Enol", 5.0e12, 0, 3000)])
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "lib", "rxn_macr.dat")
    head = ["! Rate macros: name, A (cm, mol, s), n, E (cal/mol), per equivalent reaction path.",
            "! \"Troe/\" macros add low-pressure A, n, E and Troe alpha, T***, T*, T**.",
            "! \"Rv/\" macros give the rate of the reverse (association) direction.",
            "! Written by tools/make_rate_macros.py; check coverage with tools/check_rate_labels.py."]
    with open(target, "w") as f:
        f.write("\n".join(head + families()) + "\n")


if __name__ == "__main__":
    main()
