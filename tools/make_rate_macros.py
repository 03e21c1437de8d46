#!/usr/bin/env python3
"""Writes lib/rxn_macr.dat, the rate macros behind vizodaz's rate labels.

A macro is the rate of one equivalent reaction path: for an H-atom transfer
from a carbon site, the rate for that site with all its H atoms. Units: A in
cm, mol, s; n; E in cal/mol. "Rv/" macros give the rate of the reverse
(association) direction; "Troe/" macros add a low-pressure limit and Troe
parameters, which vizodaz's reaction lines replace by their own block.

The site-dependent families are expanded from a few published rate rules per
H atom and alkyl C-H class (primary, secondary, tertiary) and one bond-strength
table: a site whose C-H (or O-H) bond differs from that of its alkyl class
shifts the activation energy by a fixed fraction of the difference (an
Evans-Polanyi rule). The site names are those of the reaction-site library
(tools/rxn_site.txt); tools/check_rate_labels.py lists any label still missing.
Each family carries its source note into the file.

The fall-off blocks of the "Troe/" macros are computed as vizodaz computes
them, from the low-pressure coefficients of the tuning library (rxn_tune.dat
next to this script's lib/ folder), for the smallest adduct of each site.

usage: make_rate_macros.py [OUTPUT]   (default: lib/rxn_macr.dat next to tools/)
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
LIB = os.path.join(HERE, "..", "lib")

# ------------------------------------------------------------------ bond table

# C-H bond dissociation enthalpies at 298 K (kcal/mol) of the alkyl classes:
# ethane, propane (secondary), isobutane (tertiary).
ALKYL_BDE = {"p": 101.1, "s": 98.6, "t": 96.5}
ALKYL_H = {"p": 3, "s": 2, "t": 1}

# Sites of H abstraction: (alkyl class whose per-H rule applies, H atoms of the
# site, BDE of its C-H or O-H bond in kcal/mol). Weakened bonds start from the
# alkyl class of the same H count; bonds stronger than any alkyl C-H (vinylic,
# hydroxyl) from the primary class, so that they stay the slowest per H.
# BDE prototypes: propene, 1-butene and 3-methyl-1-butene (allylic), ethylene
# (vinylic), ethanol and 2-propanol (C-H next to OH, O-H), acetaldehyde
# (aldehydic), acetone and its higher homologues (next to C=O).
HABS_SITES = {
    "p": ("p", 3, 101.1), "s": ("s", 2, 98.6), "t": ("t", 1, 96.5),
    "Allyp": ("p", 3, 88.8), "Allys": ("s", 2, 85.6), "Allyt": ("t", 1, 83.5),
    "Vp": ("p", 2, 110.7), "Vs": ("p", 1, 110.7),
    "ap": ("s", 2, 95.8), "as": ("t", 1, 93.0),
    "ROH": ("p", 1, 104.7),
    "CHO": ("t", 1, 89.4),
    "Kp": ("p", 3, 96.0), "Ks": ("s", 2, 93.6), "Kt": ("t", 1, 91.5),
    "EnAllyp": ("p", 3, 91.7), "EnAllys": ("s", 2, 88.6), "EnAllyt": ("t", 1, 86.5),
    "bp": ("p", 3, 101.1), "bs": ("s", 2, 98.6), "bt": ("t", 1, 96.5),
}
# Alkyl C-H on a carbon next to a carbinol carbon ("b" sites, H-C-C-OH): a
# factor on OH's alkyl rules, 1 since those rules follow the measured alkane
# rates (OH_RULE below). tert-butanol, whose only C-H are of this kind, reacts
# with OH at 1.24e-10 exp(-2501 K / T) cm3/molecule/s (900-1200 K, Stranic,
# Pang, Hanson, Golden & Bowman, J. Phys. Chem. A 117 (2013) 4777): 0.90 and
# 1.10 times the primary rule for its nine H at 900 and 1200 K once the O-H
# site is taken off. Ethanol + OH (5.07e5 T^2.31 exp(+608 K / T), 20-25 % at
# the CH3 group at 1000 K; Stranic, Pang, Hanson, Golden & Bowman, J. Phys.
# Chem. A 118 (2014)) gives 0.8-1.0 for its CH3 group, and the rules give
# its total within 15 % (0.87 at 1000 K). (Against the former, iso-octane
# based OH rules, half the measured alkane rates, this factor was 1.8.)
OH_BETA_HYDROXYL = 1.0
BETA_HYDROXYL_SITES = ("bp", "bs", "bt")
# Allylic C-H of enols (C-C=C-OH): the bond enthalpies that this library's
# group values give to the C-H of the enols of propanal and butanal (91.7, 88.6
# kcal/mol, 2.9 and 3.0 above the allylic C-H of propene and 1-butene), the
# tertiary one by the same step. Abstraction by O2 from these sites is
# endothermic by more than the allylic rule's barrier: its Ea is the reaction
# enthalpy (H-O2 bond of HO2 49.17 kcal/mol at 298 K, from the enthalpies of
# formation of HO2, 2.94, and H, 52.10) plus a small intrinsic barrier, the
# reverse R + HO2 = RH + O2 being almost barrierless (Ingham, Walker & Woolford,
# Proc. Combust. Inst. 25 (1994) 767: E = dH for RH + O2 = R + HO2).
O2_FROM_ENTHALPY = ("EnAllyp", "EnAllys", "EnAllyt")
HO2_H_BOND = 49.17
O2_INTRINSIC = 500.0

# H donors of the H shifts and HO2 eliminations (the "Isom" site names before
# their first "_"): (alkyl class, H atoms, BDE). "T" is the tertiary C-H.
DONORS = {
    "p": ("p", 3, 101.1), "s": ("s", 2, 98.6), "T": ("t", 1, 96.5),
    "Ap": ("p", 3, 88.8), "As": ("s", 2, 85.6), "At": ("t", 1, 83.5),
    "Op": ("p", 3, 96.1), "Os": ("s", 2, 95.8), "Ot": ("t", 1, 93.0),
    "CHO": ("t", 1, 89.4),
}

# Radical centres of the alkyl-radical H shifts by the first letter of their
# site name: BDE of the C-H bond that the radical forms (A: allylic, as allyl;
# O: carbon bearing an oxygen, as hydroxymethyl).
RADICAL_BDE = {"p": 101.1, "s": 98.6, "t": 96.5, "A": 88.8, "O": 96.0}

# Evans-Polanyi fraction of a bond-strength difference that reaches the
# activation energy when a site's bond differs from its alkyl class. Resonance
# and heteroatom stabilisation lower the barrier far less than the bond
# (Semenov's 0.25); for O2 the barrier follows the endothermicity, since the
# reverse HO2 + R has almost none.
ALPHA_SITE = 0.25
ALPHA_O2 = 1.0

# ------------------------------------------------------------------ rate rules

# H abstraction per H atom from alkane C-H, (A, n, E):
#  HO2, O2, CH3O: Curran et al., Combust. Flame 129 (2002) 253, iso-octane
#   rules;
#  OH: the propane, n-butane and isobutane rates of the LLNL iso-octane
#   mechanism (Mehl, Curran, Pitz & Westbrook; Debian's openfoam-examples,
#   ic8h18 case) per H: C3H8 + OH = NC3H7 + H2O 1.054e10 T^0.97 exp(-1.586
#   kcal/mol / RT) for six H, = IC3H7 + H2O 4.67e7 T^1.61 exp(+0.035) for two
#   (n-butane's four secondary H have the same per H), IC4H10 + OH = TC4H9 +
#   H2O 2.925e4 T^2.531 exp(+1.659) for one. They give the measured OH +
#   alkane rates of Sivaramakrishnan & Michael, J. Phys. Chem. A 113 (2009)
#   5047 (shock tube, 800-1300 K): n-heptane 2.48e-10 exp(-1927 K / T)
#   cm3/molecule/s, 0.89-0.99 times at 850-1200 K; n-pentane, 2,3-dimethyl-
#   butane and 2,2,3,3-tetramethylbutane within 20 % (check_rate_labels.py
#   checks them). The iso-octane rules used before (Curran et al. 2002, after
#   Cohen; 2.922e6 T^1.8 exp(-1.431), 4.5e5 T^2 exp(+1.133), 1.7e6 T^1.9
#   exp(+1.45) per H) gave half the measured n-heptane rate;
#  H, O, CH3: Tsang, J. Phys. Chem. Ref. Data 17 (1988) 887 (propane, primary
#   and secondary) and 19 (1990) 1 (isobutane, tertiary);
#  CH3OO and RO2 take the Curran et al. 2002 HO2 rule, as they do;
#  HO2 itself: the ab initio rules of Aguilera-Iparraguirre, Curran, Klopper &
#   Simmie, J. Phys. Chem. A 112 (2008) 7047, for n-butane and isobutane, as
#   written in the LLNL iso-octane mechanism (Mehl, Curran, Pitz & Westbrook;
#   Debian's openfoam-examples, ic8h18 case): C4H10 + HO2 = PC4H9 + H2O2
#   40.8 T^3.59 exp(-17.16 kcal/mol / RT) for six H, = SC4H9 + H2O2 126.4
#   T^3.37 exp(-13.72) for four H, IC4H10 + HO2 = TC4H9 + H2O2 433.2 T^3.01
#   exp(-12.09) for one H. Against the former rules (primary and secondary of
#   the LLNL n-heptane mechanism, Curran et al. 1998: 1.34e12 exp(-19.4) and
#   1.22e12 exp(-17.0) per H; tertiary of the 2002 set), per H: primary 0.42,
#   0.72 and 1.36 times at 700, 900 and 1165 K, secondary 1.06, 1.46 and 2.3,
#   tertiary 0.95, 1.08 and 1.43; fuel + HO2 leads the ignition of n-heptane
#   at 40-50 bar and 1100-1200 K.
HO2_RULE = {"p": (5.60e12, 0.0, 20440), "s": (5.60e12, 0.0, 17690), "t": (2.80e12, 0.0, 16010)}
# HO2 with the C-H of a carbon bearing an OH group (sites "ap", "as"), per H:
# ethanol + HO2 = CH3CHOH + H2O2 of the LLNL iso-octane mechanism (Mehl,
# Curran, Pitz & Westbrook; as shipped in Debian's openfoam-examples, ic8h18
# case), 6.0e12 exp(-16.0 kcal/mol / RT) for the two H atoms; ethanol + CH3OO
# to the same radical in that mechanism, 8.2e3 T^2.55 exp(-10.75), lies within
# 15 % of it at 700-1000 K (the same expression as ethanol + HO2 in Marinov's
# ethanol mechanism, Int. J. Chem. Kinet. 31 (1999) 183: recalled, not
# checked). The alkyl rules with the
# bond-strength shift gave 2.4e12 exp(-16.3) for the two H, 3 times slower
# at 800 K. "as" (2-propanol type, C-H 93.0 kcal/mol) is shifted from it as
# the other sites are.
HO2_ALPHA_OH = (3.0e12, 0.0, 16000)
HO2_ALPHA_OH_BDE = 95.8
HO2_RULE_AB_INITIO = {"p": (6.8, 3.59, 17160), "s": (31.6, 3.37, 13720), "t": (433.2, 3.01, 12090)}
OH_RULE = {"p": (1.054e10 / 6, 0.97, 1586), "s": (4.67e7 / 2, 1.61, -35), "t": (2.925e4, 2.531, -1659)}
# The allylic sites stay shifted from these rules. An alkene that is not a
# fuel reacts only at its best allylic site (one channel per reagent), so that
# site's rate stands for the alkene's whole consumption by OH: 2-heptene + OH
# comes out 1.7e13 cm3/mol/s at 850 K, as the total of the LLNL n-heptane
# mechanism (1.66e13, abstraction and addition). The per-site allylic rates of
# propene and 1-butene in the LLNL iso-octane mechanism (3.12e6 T^2 exp(+0.298
# kcal/mol / RT) for three H, 2.764e4 T^2.64 exp(+1.919) for two) would give
# 4.7e12 and leave n-heptane's heptenes a third of their OH sink (tried:
# Gauthier 2004 at 20 bar 2.63 -> 3.10). A fuel alkene, whose sites all react,
# gets allylic channels 3-4 times those per-site rates at 850 K.
HABS_RULES = {
    "OH": OH_RULE,
    "H": {"p": (2.217e5, 2.54, 6756), "s": (6.50e5, 2.40, 4471), "t": (6.02e5, 2.40, 2583)},
    "O": {"p": (3.217e4, 2.68, 3716), "s": (2.385e4, 2.71, 2106), "t": (1.57e5, 2.50, 1110)},
    "HO2": HO2_RULE_AB_INITIO,
    "CH3": {"p": (0.1505, 3.65, 7153), "s": (0.755, 3.46, 5480), "t": (0.904, 3.46, 4598)},
    "O2": {"p": (7.00e12, 0.0, 50760), "s": (7.00e12, 0.0, 48210), "t": (7.00e12, 0.0, 46060)},
    "CH3O": {"p": (5.27e10, 0.0, 7000), "s": (5.50e10, 0.0, 5000), "t": (1.90e10, 0.0, 2800)},
    "CH3OO": HO2_RULE,
    "RO2": HO2_RULE,
}

# Sites each reagent of the "Habs" reagent table acts on. HO2 also reaches the
# vinylic sites: the beta carbons of cyclic ethers react with OH and HO2
# whatever their site admits.
ALKYL_AND_WEAK = ["p", "s", "t", "bp", "bs", "bt", "Allyp", "Allys", "Allyt", "EnAllyp", "EnAllys", "EnAllyt", "ap", "as"]
HABS_REAGENT_SITES = {
    "OH": list(HABS_SITES),
    "H": list(HABS_SITES),
    "O": list(HABS_SITES),
    "HO2": list(HABS_SITES),
    "CH3": [s for s in HABS_SITES if not s.startswith("V")],
    "O2": ALKYL_AND_WEAK + ["CHO"],
    "CH3O": ALKYL_AND_WEAK + ["CHO"],
    "CH3OO": ALKYL_AND_WEAK + ["CHO"],
    "RO2": ALKYL_AND_WEAK,
}

# RO2 = QOOH per H atom, (A, n, Ea) by transition-state ring size and donor
# class (primary, secondary, tertiary C-H):
#  5-membered ring (1,4 shift): CBS-QB3 rules with hindered rotors of Sharma,
#   Raman & Green, J. Phys. Chem. A 114 (2010) 5689 (figures as tabulated in
#   the RMG kinetics database, R4H_SSS_OOCsCs), no tunnelling;
#  6- to 8-membered rings (1,5 to 1,7 shifts), secondary C-H and the A of
#   primary C-H: the per-H values of the LLNL n-heptane mechanism (Curran, Gaffuri, Pitz &
#   Westbrook, Combust. Flame 114 (1998) 149, revised release, as shipped in
#   Debian's openfoam-examples): 2-heptylperoxy to 4-hydroperoxy-2-heptyl is
#   2 x 2.48e11 exp(-22.15 kcal/mol / RT); 4-heptylperoxy to
#   4-hydroperoxy-1-heptyl, 1.236e11 exp(-21.1), covers both methyl ends of
#   the symmetric radical, six H. At 800 K they lie within a factor
#   of 2 of the Sharma et al. 2010 rules for 1,5 and 1,6 shifts (whose 1,4
#   shifts are 5-40 times slower than the LLNL ones, hence their use above);
#  tertiary C-H of 6- to 8-membered rings: the secondary rule with Ea lowered by
#   the secondary-to-tertiary step of Curran et al. 1998 (1.75, 2.0, 2.0
#   kcal/mol);
#  primary C-H of 6- to 8-membered rings: the secondary rule with Ea raised by
#   the primary-to-secondary step of the Curran et al. rule table (CURRAN_SHIFT
#   below: 24.4 against 20.85, 22.35 against 19.05, 25.55 against 22.05
#   kcal/mol), the rules of the LLNL iso-octane mechanism (Curran, Gaffuri,
#   Pitz & Westbrook, Combust. Flame 129 (2002) 253; e.g. its AC8H17O2 =
#   AC8H16OOH-D, six primary H through an 8-membered ring, 1.172e9
#   exp(-25.15 kcal/mol / RT)). The n-heptane release's 1.75 kcal/mol step left
#   primary C-H donors, 15 of iso-octane's 18 H, about 20 times faster than
#   those rules at 800 K; the CBS-QB3 1,4 shifts above differ by 2.6 kcal/mol
#   in effective activation energy at 800 K.
PRIMARY_STEP = {6: 3550, 7: 3300, 8: 3500}
RO2_SHIFT = {
    5: {"p": (1.99e11, 0.15, 34210), "s": (2.00e8, 1.10, 30090), "t": (2.64e9, 0.78, 27110)},
    6: {"p": (2.473e11, 0.0, 22150 + PRIMARY_STEP[6]), "s": (2.48e11, 0.0, 22150),
        "t": (2.48e11, 0.0, 20400)},
    7: {"p": (2.06e10, 0.0, 19350 + PRIMARY_STEP[7]), "s": (2.065e10, 0.0, 19350),
        "t": (2.065e10, 0.0, 17350)},
    8: {"p": (1.717e9, 0.0, 22150 + PRIMARY_STEP[8]), "s": (1.72e9, 0.0, 22150),
        "t": (1.72e9, 0.0, 20150)},
}

# The Curran et al. 1998 rules per H (A, Ea by donor class) by ring size: the
# second H shift of O2QOOH to a ketohydroperoxide + OH starts from them (its
# rates agree within a factor 1.5 with the LLNL mechanism above at 800 K).
# Ring 9 continues the A trend (one more frozen rotor, a factor 8; estimate).
CURRAN_SHIFT = {
    5: (1.000e11, {"p": 29400, "s": 26850, "t": 24100}),
    6: (1.250e10, {"p": 24400, "s": 20850, "t": 19100}),
    7: (1.563e9, {"p": 22350, "s": 19050, "t": 17050}),
    8: (1.953e8, {"p": 25550, "s": 22050, "t": 20050}),
    9: (2.441e7, {"p": 25550, "s": 22050, "t": 20050}),
}

# Alkyl radical H shifts: A per H as the Curran et al. 1998 RO2 shift of the same
# ring size (the
# same number of frozen rotors); Ea = E0(ring) for the thermoneutral shift
# between primary sites, plus half the reaction enthalpy over the alkyl
# classes (Evans-Polanyi, 0.5 for a transfer between two carbon centres).
# E0 fitted to the 1,4 and 1,5 shifts of pentyl and hexyl radicals (about 20
# and 15.5 kcal/mol from a primary to a secondary site).
R_SHIFT = {5: (1.000e11, 21500), 6: (1.250e10, 17000)}
ALPHA_CARBON_TRANSFER = 0.5

# RO2 = alkene + HO2, concerted, per H atom of the donor, (A, n, Ea) by donor
# class and peroxy carbon class (primary, secondary): CBS-QB3 calculations
# with hindered rotors as tabulated in the RMG kinetics database (family
# HO2_Elimination_from_PeroxyRadical, rules R2OO_2H_2H to R2OO_NdNd_HNd,
# entries 836-841, credited there to Sumathy's calculations; donor CH3 / CH2 /
# CH, peroxy carbon CH2 / CH). At 850 K they are 2.5-5 times the former
# estimate 5e11 exp(-30.5 kcal/mol / RT) less 0.5 kcal/mol per alkyl
# substituent, and of the order of the rules of Villano et al., J. Phys.
# Chem. A 115 (2011) 13425 (recalled, not checked). Conjugation of the new C=C
# with a C=C lowers Ea by 3 kcal/mol (estimate).
# A tertiary peroxy carbon keeps the former estimate, 5e11 exp(-30.5 kcal/mol
# / RT) per H less 0.5 kcal/mol per alkyl substituent of the new C=C (the
# peroxy carbon's third substituent not counted), with half its A per H: the
# LLNL iso-octane mechanism (Mehl, Curran, Pitz & Westbrook; as shipped in
# Debian's openfoam-examples, ic8h18 case) gives tert-butylperoxy = isobutene
# + HO2 (9 H) 0.75 times the 2-propylperoxy = propene + HO2 rate (6 H), 1.7e4
# against 2.3e4 1/s at 800 K, and this rule 1.4e4 1/s. The tertiary fits of
# the CBS-QB3 set (R2OO_*_NdNd) scatter widely in A and n and lie 14-57 times
# above their secondary neighbours at the same barrier; the secondary CBS-QB3
# rule with half its A would still be 8 times the tert-butylperoxy rate.
ELIM_TERTIARY_A_PER_H = 5.0e11
ELIM_TERTIARY_E0 = 30500
ELIM_PER_SUBSTITUENT = 500
ELIM_RULE = {
    ("p", "p"): (1.56e7, 1.69, 29800), ("s", "p"): (4.79e7, 1.46, 29400),
    ("t", "p"): (5.06e8, 1.19, 29900), ("p", "s"): (9.79e8, 1.17, 30100),
    ("s", "s"): (1.65e9, 1.01, 29600), ("t", "s"): (6.48e10, 0.57, 29900),
}
ELIM_CONJUGATION = 3000
ELIM_TERTIARY_PEROXY = 0.5

# Alkyl radical addition to the unsubstituted end of a C=C, the reverse of the
# beta scission of alkyl radicals: the Curran et al. (Combust. Flame 114 (1998)
# 149) rule for alkyl + ethylene. (A 1-alkene takes 8.5e10 in that rule set;
# the label does not tell the two apart, and the larger value keeps the
# ethylene-forming scission of 1-alkyl radicals, the main one, as evaluated.)
ALKYL_ADDITION = (1.7e11, 0.0, 7800)

# Alkyl + alkyl and CH3 + alkyl combination at the high-pressure limit, the
# reverse of C-C fission: CH3 + CH3 after Blitz, Green, Shannon, Pilling,
# Seakins, Western & Robertson, J. Phys. Chem. A 119 (2015) 7668 (reanalysis
# of the measured rates with a master equation), k_inf = 5.76e-11 (T/298)^-0.34
# cm3/molecule/s, with A halved for CH3 + alkyl and divided by 3 for alkyl +
# alkyl (Klippenstein, Georgievskii & Harding, Phys. Chem. Chem. Phys. 8
# (2006) 1133: each methyl next to a radical site about halves the capture
# rate; C2H5 + C2H5 near 300 K, about 1.9e-11, is a third of CH3 + CH3, a
# figure recalled without its source). The GRI-Mech 3.0 CH3 + CH3 limit used
# before (Smith et al. 1999, 6.77e16 T^-1.18 exp(-654 cal/mol / RT)) is 0.78
# of it at 300 K but 0.55 at 1200 K and 0.48 at 1500 K, where C-C fission of
# the fuel matters: with it n-butane fell apart at a third of the rate of
# Oehlschlaeger, Davidson & Hanson's shock-tube fits (J. Phys. Chem. A 108
# (2004) 4247, as written in the LLNL iso-octane mechanism) at 1400 K and
# 1.3 bar, and 2-butanol = C2H5 + CH3CHOH, once that radical had its
# evaluated entropy (tools/gav_values.py), at a seventh of Rosado-Reyes &
# Tsang's measurement (J. Phys. Chem. A 116 (2012) 9825; 0.30 with this
# limit at 1100-1200 K and 3 bar).
CH3_CH3_INF = (5.76e-11 * 6.02214e23 * 298.0 ** 0.34, -0.34, 0)
ALKYL_COMBINATION = {"C-C": (CH3_CH3_INF[0] / 3, CH3_CH3_INF[1], 0),
                     "C-Me": (CH3_CH3_INF[0] / 2, CH3_CH3_INF[1], 0)}

# QOOH = cyclic ether + OH by ring size: A, Ea per path, the rules of Curran
# et al., Combust. Flame 114 (1998) 149 (n-heptane). Their iso-octane rules
# (Combust. Flame 129 (2002) 253: 6.0e11, 7.5e10, 9.38e9 exp(-7.0), 1.17e9
# for rings of 3 to 6 atoms) are 2-7 times faster at 800 K; the 1998 set keeps
# the n-alkane chemistry as evaluated and lies inside the spread of the two.
# An allylic radical site loses its resonance stabilisation in the ring
# closure (estimate +6 kcal/mol); a quaternary or tertiary ring carbon closes
# the ring faster (gem-dialkyl effect, estimate -1 and -0.5 kcal/mol).
QOOH_RING = {3: (3.00e11, 22000), 4: (2.50e10, 15250), 5: (2.08e9, 6500), 6: (1.74e8, 1800)}
QOOH_ALLYLIC = 6000
QOOH_RING_LETTER = {"Q": -1000, "T": -500}

# QOOH = alkene + carbonyl + OH: the gamma-QOOH scission rule (Curran et al.
# 2002), for every class of the hydroperoxide carbon and the radical site.
QOOH_SCISSION = (5.0e13, 0.0, 25500)

# QOOH with the radical centre next to the hydroperoxy carbon = alkene + HO2,
# by the class of the hydroperoxy carbon and the radical site (A, n, Ea in
# cal/mol): the forward rates of the LLNL iso-octane mechanism (Mehl, Curran,
# Pitz & Westbrook; ic8h18 case of openfoam-examples), there the reverse of
# HO2 + alkene (1e11 exp(-11.0 or -11.75 kcal/mol / RT)) through its thermo,
# for the species named. C2H4O2H's own expression (3.98e34 T^-7.25
# exp(-23.25)) is a fall-off fit whose A T^n passes 1e15 /s below 600 K: it is
# refitted with the primary-secondary n through its values at 700 and 1000 K.
# Both carbons tertiary: no such species there; the tertiary-secondary value
# (estimate).
QOOH_HO2 = {
    "pp": (1.39e15, -1.488, 13720),    # C2H4O2H = C2H4 + HO2, refitted (below)
    "ps": (8.828e16, -1.488, 16260),   # C4H8OOH1-2 = 1-C4H8 + HO2
    "pt": (7.820e14, -1.057, 16450),   # AC5H10OOH-B (2-methyl-1-hydroperoxy-2-butyl)
    "sp": (4.851e20, -2.574, 21180),   # C4H8OOH2-1 = 1-C4H8 + HO2
    "ss": (6.224e19, -2.513, 21020),   # C4H8OOH2-3 = 2-C4H8 + HO2
    "st": (8.483e19, -2.343, 21190),   # CC5H10OOH-B (3-hydroperoxy-2-methyl-2-butyl)
    "tp": (1.073e20, -2.085, 19390),   # TC4H8O2H-I = iso-C4H8 + HO2
    "ts": (1.611e21, -2.576, 20700),   # BC5H10OOH-C (2-hydroperoxy-2-methyl-3-butyl)
    "tt": (1.611e21, -2.576, 20700),   # estimate: the tertiary-secondary value
}

# Keto-alkoxy + OH = carbonyl hydroperoxide, the association whose reverse is
# the O-O fission of the ketohydroperoxides of the low-temperature chain. With
# the alkyl hydroperoxide rate (2e13) the fitted fission of C2-C7
# ketohydroperoxides is 0.46-0.55 times 1e16 exp(-43 kcal/mol / RT), the
# ketohydroperoxide rate of the LLNL n-heptane mechanism (Curran et al.,
# Combust. Flame 114 (1998) 149, revised release, nc7h16 case); 3.8e13 brings
# it to that rate (0.87-1.05 at 700-900 K).
KHP_ASSOCIATION = (3.8e13, 0.0, 0)

# R + O2 = RO2, high-pressure limit per radical site: primary, secondary and
# tertiary after Curran et al. 2002; allylic radicals add O2 far more slowly
# and reversibly (allyl + O2 near 300 K, about 6e-13 cm3/molecule/s).
RO2_ADDITION = {"p": 4.52e12, "s": 7.54e12, "t": 1.41e13, "Ap": 3.6e11, "As": 3.6e11,
                "At": 3.6e11}
# Heavy atoms of the smallest R + O2 adduct of each site (ethyl, 2-propyl,
# tert-butyl, allyl, 1-methylallyl, 1,1-dimethylallyl peroxy), for the
# fall-off block of the macro.
RO2_ADDUCT_ATOMS = {"p": 4, "s": 5, "t": 6, "Ap": 5, "As": 6, "At": 7}


# ------------------------------------------------------------------ alcohol H2O elimination

# Four-centre H2O elimination from alcohols, ROH = alkene + H2O, per H atom of
# the carbon next to the carbinol carbon, by the carbinol carbon's class
# (label Elim/H2O/ROH/<p|s|t>); vizodaz writes the H atom count as the path
# count. Sources, (A, n, E) per H in s-1, cal/mol:
#  p: isobutanol = isobutene + H2O, one H, 7.2e13 exp(-35300 K/T), single-pulse
#     shock tube 1090-1240 K (Rosado-Reyes, Tsang, Alecu, Merchant and Green,
#     J. Phys. Chem. A 117 (2013), "Dehydration of isobutanol and the
#     elimination of water from fuel alcohols"); the same work finds the
#     position of the H atoms on the chain of little account.
#  s: 2-propanol = propene + H2O, six H, 7.2e13 exp(-33000 K/T), derived in the
#     same work; 2-butanol = 1-butene + H2O, three H, 10^13.6 exp(-33002 K/T),
#     1045-1221 K (Rosado-Reyes and Tsang, J. Phys. Chem. A 116 (2012),
#     "Shock tube studies on the decomposition of 2-butanol") agrees within 10%.
#  t: tert-butanol = isobutene + H2O, nine H, 10^13.6 exp(-268.0 kJ/mol / RT),
#     the molecular channel separated from the radical chain, 776-885 K
#     (Johnson, Aust. J. Chem. 28 (1975) 1725).
KELVIN_TO_CAL = 1.98720
H2O_ELIMINATION = {
    "p": (7.2e13, 0.0, 35300 * KELVIN_TO_CAL),
    "s": (7.2e13 / 6, 0.0, 33000 * KELVIN_TO_CAL),
    "t": (10 ** 13.6 / 9, 0.0, 268.0e3 / 4.184),
}


def h2o_elimination_family():
    """Note lines and rows of the alcohol H2O elimination macros."""
    note = ["Alcohol = alkene + H2O (four-centre elimination) per H atom of the carbon",
            "next to the carbinol carbon, by the carbinol carbon's class: primary from",
            "isobutanol (Rosado-Reyes, Tsang, Alecu, Merchant and Green, J. Phys. Chem. A",
            "117 (2013)), secondary from 2-propanol (same work; 2-butanol of Rosado-Reyes",
            "and Tsang, J. Phys. Chem. A 116 (2012) within 10%), tertiary from",
            "tert-butanol (Johnson, Aust. J. Chem. 28 (1975) 1725)."]
    rows = [("Elim/H2O/ROH/" + code,) + rate for code, rate in H2O_ELIMINATION.items()]
    return note, rows


# ------------------------------------------------------------------ helpers

def tuning(lib):
    """Key -> (first, second) of rxn_tune.dat; a missing key reads as (1.0, 0.0)."""
    values = {}
    tokens = []
    for text in open(os.path.join(lib, "rxn_tune.dat"), encoding="latin-1"):
        tokens += text.split("!")[0].replace(",", " ").split()
    for i in range(0, len(tokens) - 2, 3):
        values.setdefault(tokens[i], (float(tokens[i + 1]), float(tokens[i + 2])))
    return lambda key: values.get(key, (1.0, 0.0))


def falloff_block(h, da0, da1, size_table, shift=0.0):
    """The seven fall-off values vizodaz writes for an adduct of h heavy atoms."""
    n_eff = 3 + h + shift
    low = (10 ** (da0 + da1 / n_eff), 92.158 / n_eff - 19.6735, 93550 / n_eff - 12769)
    if size_table:
        alpha, t2 = {4: (0.32, 10000), 5: (0.17, 4000), 6: (0.15, 3000),
                     7: (0, 1200)}.get(h, (0, max(200, 1000 - 100 * (h - 8))))
    else:
        alpha, t2 = (0.24 if h == 4 else 0.1), 2200
    return low + (alpha, 50, 50000, t2)


def line(name, a, n, e, *falloff):
    text = "%-36s %10.3E %7.3f %9.1f" % (name, a, n, e)
    if falloff:
        text += "   " + " ".join("%.6g" % v for v in falloff)
    return text


def site_shift(alpha, bde, base):
    """Ea change (cal/mol) of a bond of enthalpy bde against its alkyl class."""
    return alpha * (bde - ALKYL_BDE[base]) * 1000


# Primary and secondary allylic C-H with OH, O2 and HO2, per H: the LLNL
# iso-octane mechanism (Mehl, Curran, Pitz & Westbrook), C3H6 + OH = C3H5-A +
# H2O (3.12e6 T^2 exp(+298 cal/mol / RT), three H), C4H8-1 + OH = C4H71-3 +
# H2O (2.764e4 T^2.64 exp(+1919 / RT), two H), C3H6 + O2 = C3H5-A + HO2
# (4.0e12 exp(-39900 / RT), three H; also the base mechanism's rate), C4H8-1 +
# O2 = C4H71-3 + HO2 (2.0e13 exp(-37190 / RT), two H), C3H6 + HO2 = C3H5-A +
# H2O2 (2.7e4 T^2.5 exp(-12340 / RT), three H) and C4H8-1 + HO2 = C4H71-3 +
# H2O2 (4.82e3 T^2.55 exp(-10530 / RT), two H). The bond-enthalpy shifts from
# the alkane rules (0.25 for OH and HO2, 1.0 for O2) gave 3-4 times (OH), 2-10
# times (O2) and, at a secondary site, 3.4-3.9 times (HO2) these rates at
# 800-1000 K.
ALLYLIC_LLNL = {
    ("OH", "Allyp"): (3.12e6 / 3, 2.0, -298.0),
    ("OH", "Allys"): (2.764e4 / 2, 2.64, -1919.0),
    ("O2", "Allyp"): (4.0e12 / 3, 0.0, 39900.0),
    ("O2", "Allys"): (2.0e13 / 2, 0.0, 37190.0),
    ("HO2", "Allyp"): (2.7e4 / 3, 2.5, 12340.0),
    ("HO2", "Allys"): (4.82e3 / 2, 2.55, 10530.0),
}


def habs_rate(reagent, site):
    base, n_h, bde = HABS_SITES[site]
    if reagent == "HO2" and site in ("ap", "as"):
        a, n, e = HO2_ALPHA_OH
        return n_h * a, n, e + ALPHA_SITE * (bde - HO2_ALPHA_OH_BDE) * 1000
    a, n, e = HABS_RULES[reagent][base]
    if reagent == "OH" and site in BETA_HYDROXYL_SITES:
        a *= OH_BETA_HYDROXYL
    alpha = ALPHA_O2 if reagent == "O2" else ALPHA_SITE
    e += site_shift(alpha, bde, base)
    if reagent == "O2" and site in O2_FROM_ENTHALPY:
        e = max(e, (bde - HO2_H_BOND) * 1000 + O2_INTRINSIC)
    if (reagent, site) in ALLYLIC_LLNL:
        a, n, e = ALLYLIC_LLNL[(reagent, site)]
    elif site == "Allyt" and (reagent, "Allys") in ALLYLIC_LLNL:
        # no evaluated tertiary prototype: the secondary allylic rate per H,
        # shifted by the bond enthalpy as the alkyl sites are
        a, n, e = ALLYLIC_LLNL[(reagent, "Allys")]
        e += alpha * (bde - HABS_SITES["Allys"][2]) * 1000
    return n_h * a, n, e


def ro2_shift_rate(ring, donor_class, n_h, bde):
    a, n, ea = RO2_SHIFT[ring][donor_class]
    return n_h * a, n, ea + site_shift(ALPHA_SITE, bde, donor_class)


def r_shift_rate(ring, radical, donor):
    base, n_h, bde = DONORS[donor]
    a, e0 = R_SHIFT[ring]
    e = (e0 + ALPHA_CARBON_TRANSFER * (ALKYL_BDE[base] - RADICAL_BDE["p"]) * 1000
         + site_shift(ALPHA_SITE, bde, base)
         + ALPHA_CARBON_TRANSFER * (RADICAL_BDE["p"] - RADICAL_BDE[radical]) * 1000)
    return n_h * a, 0.0, e


def elim_rate(code, donor):
    base, n_h, _ = DONORS[donor]
    if code[-1] == "t":
        # tertiary peroxy carbon: the former estimate, its third substituent
        # not counted, with half the A (tert-butylperoxy, see above)
        e = ELIM_TERTIARY_E0 - ELIM_PER_SUBSTITUENT * (1 + "pst".index(base))
        a, n = ELIM_TERTIARY_PEROXY * ELIM_TERTIARY_A_PER_H, 0.0
    else:
        a, n, e = ELIM_RULE[(base, code[-1])]
    if code.startswith("A") or donor.startswith("A"):
        e -= ELIM_CONJUGATION
    return n_h * a, n, e


def cyclic_ether_rate(ring, letters="", allylic=False):
    a, e = QOOH_RING[ring]
    e += sum(QOOH_RING_LETTER.get(x, 0) for x in letters)
    return a, 0.0, e + (QOOH_ALLYLIC if allylic else 0)


# ------------------------------------------------------------------ families

def families(tune):
    out, names = [], set()

    def family(note, rows):
        for row in rows:
            if row[0] in names:
                raise ValueError("macro %s written twice" % row[0])
            names.add(row[0])
        out.append("")
        out.extend("! " + part for part in note)
        out.extend(line(*row) for row in rows)

    family(["H abstraction, per site with all its H atoms, label Habs/by-<reagent>/<site>.",
            "Per-H rules for primary, secondary and tertiary alkane C-H: OH of propane,",
            "n-butane and isobutane in the LLNL iso-octane mechanism (Mehl, Curran, Pitz",
            "& Westbrook; measured alkane + OH rates of Sivaramakrishnan & Michael, J.",
            "Phys. Chem. A 113 (2009) 5047 within 20 %); O2 and CH3O of Curran et al.,",
            "Combust. Flame 129 (2002) 253, CH3OO and RO2 with their",
            "HO2 rule; HO2 of Aguilera-Iparraguirre, Curran, Klopper & Simmie, J. Phys.",
            "Chem. A 112 (2008) 7047 (n-butane and isobutane, as in the LLNL iso-octane",
            "mechanism); H, O and CH3 of Tsang, J. Phys. Chem. Ref. Data 17",
            "(1988) 887 and 19 (1990) 1. HO2 with C-H next to OH (ap, as): 3.0e12",
            "exp(-16.0 kcal/mol / RT) per H, ethanol + HO2 of the LLNL iso-octane",
            "mechanism (Mehl, Curran, Pitz & Westbrook).",
            "Other sites start from the alkyl class of the same H count (vinylic and O-H",
            "from the primary) with Ea shifted by 0.25 (O2: 1.0) times the difference of",
            "the C-H or O-H bond enthalpies: allylic 88.8/85.6/83.5, vinylic 110.7,",
            "C-H next to OH 95.8/93.0, O-H 104.7, aldehydic 89.4, next to C=O",
            "96.0/93.6/91.5, allylic of enols 91.7/88.6/86.5 against alkyl",
            "101.1/98.6/96.5 kcal/mol. O2 with the allylic C-H of enols: Ea the reaction",
            "enthalpy (H-O2 bond of HO2 49.17 kcal/mol) + 0.5 kcal/mol, the reverse",
            "being almost barrierless (Ingham, Walker & Woolford, Proc. Combust. Inst.",
            "25 (1994) 767). OH, O2 and HO2 with primary and secondary allylic C-H",
            "instead: C3H6 + OH/O2/HO2 = C3H5-A and C4H8-1 + OH/O2/HO2 = C4H71-3 of the",
            "LLNL iso-octane mechanism (Mehl, Curran, Pitz & Westbrook), per H; tertiary",
            "allylic C-H the secondary one shifted by the bond enthalpy."],
           [("Habs/by-%s/%s" % (reagent, site),) + habs_rate(reagent, site)
            for reagent, sites in HABS_REAGENT_SITES.items() for site in sites])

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

    family(["H + resonance-stabilised (allylic) radical association, R + H = alkene,",
            "per radical end: half the high-pressure limit of aC3H5 + H (+M) = C3H6 (+M),",
            "2.0e14 for allyl's two ends, of USC Mech II (Wang, You, Joshi, Davis,",
            "Laskin, Egolfopoulos & Law, 2007)."],
           [("Rcmb/Allyl/H", 1.0e14, 0, 0)])

    da0, da1 = tune("R+O2/dA0/dA1")
    size_table = tune("Fc/model/20110107")[0] > 0
    rows = []
    for site, a in RO2_ADDITION.items():
        rows.append(("Rcmb/R/O2/" + site, a, 0, 0))
        rows.append(("Troe/Rcmb/R/O2/" + site, a, 0, 0)
                    + falloff_block(RO2_ADDUCT_ATOMS[site], da0, da1, size_table))
    family(["R + O2 = RO2 by radical site, high-pressure limit: primary, secondary and",
            "tertiary of Curran et al. 2002; allylic radicals of the order of allyl + O2",
            "near 300 K (6e-13 cm3/molecule/s). The fall-off form adds the block vizodaz",
            "writes for the smallest adduct of the site (low-pressure coefficients of",
            "rxn_tune.dat, from the IUPAC limits of CH3 + O2 and C2H5 + O2)."], rows)

    da0, da1 = tune("ROOH/dA0/dA1")
    family(["RO + OH association to ROOH: estimated high-pressure radical-radical rate.",
            "The fall-off form adds the block vizodaz writes for ethyl hydroperoxide",
            "(low-pressure coefficients of rxn_tune.dat)."],
           [("Rcmb/RO-OH", 2.0e13, 0, 0),
            ("Troe/Rcmb/RO-OH", 2.0e13, 0, 0) + falloff_block(4, da0, da1, size_table)])
    family(["Keto-alkoxy + OH association to a carbonyl hydroperoxide (ketohydroperoxides,",
            "aldehyde hydroperoxides): A set so that the O-O fission, fitted through the",
            "equilibrium constant, is 0.87-1.05 times 1e16 exp(-43 kcal/mol / RT) at",
            "700-900 K for C2-C7 ketohydroperoxides, the rate of the LLNL n-heptane",
            "mechanism (Curran et al., Combust. Flame 114 (1998) 149, revised release);",
            "the alkyl hydroperoxide rate above gives half of it. Same fall-off block."],
           [("Rcmb/KO-OH",) + KHP_ASSOCIATION,
            ("Troe/Rcmb/KO-OH",) + KHP_ASSOCIATION + falloff_block(4, da0, da1, size_table)])

    rows = []
    for ring in range(5, 9):
        for code in "pst":
            for donor, (base, n_h, bde) in DONORS.items():
                rows.append(("Isom/RO2/%d%s%s" % (ring, code, donor),)
                            + ro2_shift_rate(ring, base, n_h, bde))
    # The O2QOOH chemistry names its shifts by the alkyl class of the donor: "p"
    # and "s" are donor sites above, the tertiary class "t" is added here.
    for ring in (6, 7):
        for code in "pst":
            rows.append(("Isom/RO2/%d%st" % (ring, code),)
                        + ro2_shift_rate(ring, "t", ALKYL_H["t"], ALKYL_BDE["t"]))
    family(["RO2 = QOOH by transition-state ring size, peroxy carbon class and donor",
            "site, per H for primary, secondary and tertiary C-H times the H atoms of the",
            "donor: 5-membered rings after Sharma, Raman & Green, J. Phys. Chem. A 114",
            "(2010) 5689; 6- to 8-membered rings after the LLNL n-heptane mechanism",
            "(Curran et al., Combust. Flame 114 (1998) 149, revised release), tertiary",
            "C-H with the Curran et al. 1998 secondary-to-tertiary Ea step, primary C-H",
            "with the primary-to-secondary step of the LLNL iso-octane rules (Curran et",
            "al., Combust. Flame 129 (2002) 253); allylic, oxygen-bearing and aldehydic",
            "donors shifted as the H abstractions (0.25 of the bond-enthalpy difference)."],
           rows)

    rows = []
    for ring in (5, 6):
        for radical in RADICAL_BDE:
            for donor in DONORS:
                rows.append(("Isom/R/%d%s%s" % (ring, radical, donor),)
                            + r_shift_rate(ring, radical, donor))
            # Aldehydic H shift of a carbonyl radical, taken on to CO loss.
            rows.append(("Isom/R/%d%st" % (ring, radical),) + r_shift_rate(ring, radical, "CHO"))
    family(["Alkyl radical H shifts by ring size, radical site letter and donor (the",
            "suffix t: aldehydic H of a carbonyl radical, taken on to CO loss): A per H as",
            "RO2 = QOOH of the same ring size (Curran et al. 2002); Ea = 21.5 (5-ring) or",
            "17.0 (6-ring) kcal/mol between primary sites, plus half the reaction enthalpy",
            "from the alkyl class of the donor to the C-H bond the radical forms (letter A",
            "as allyl 88.8, O as hydroxymethyl 96.0 kcal/mol); allylic, oxygen-bearing and",
            "aldehydic donors shifted as the H abstractions (estimates)."], rows)

    rows = []
    for code in ("p", "s", "t", "Ap", "As", "At"):
        for donor in DONORS:
            rows.append(("Elim/HO2/RO2/%s%s" % (code, donor),) + elim_rate(code, donor))
    family(["RO2 = alkene + HO2 (concerted) by peroxy carbon class and donor site: per H",
            "CBS-QB3 rules by donor and peroxy carbon class (Sumathy's calculations, as",
            "tabulated in the RMG kinetics database, HO2_Elimination_from_PeroxyRadical);",
            "-3 kcal/mol when the new C=C is conjugated with a C=C (estimate); a tertiary",
            "peroxy carbon keeps the former estimate 5e11 exp(-30.5 kcal/mol / RT) per H",
            "less 0.5 per alkyl substituent, with half the A, after tert-butylperoxy and",
            "2-propylperoxy of the LLNL iso-octane mechanism (Mehl et al.)."], rows)

    rows = []
    codes = ("p", "s", "t", "Os", "Ot")
    for d in "pst":
        for s in codes + ("Ap", "As", "At"):
            rows.append(("Dcmp/QOOH/=/=O/OH%s%s" % (d, s),) + QOOH_SCISSION)
        for s in "pst":
            rows.append(("Dcmp/QOOH/=/HO2%s%s" % (d, s),) + QOOH_HO2[d + s])
        for s in codes:
            for ring in QOOH_RING:
                rows.append(("Dcmp/QOOH/cyc%dQO%s%s" % (ring, d, s),) + cyclic_ether_rate(ring))
            for letter in "QT":
                rows.append(("Dcmp/QOOH/cyc4QO%s%s%s" % (d, letter, s),)
                            + cyclic_ether_rate(4, letter))
            for letters in ("SQ", "QS"):
                rows.append(("Dcmp/QOOH/cyc5QO%s%s%s" % (d, letters, s),)
                            + cyclic_ether_rate(5, letters))
    for s in ("Ap", "As", "At"):
        for ring in QOOH_RING:
            rows.append(("Dcmp/QOOH/cyc%dQO%s" % (ring, s),) + cyclic_ether_rate(ring, allylic=True))
    family(["QOOH = cyclic ether + OH by ring size (3: oxirane to 6: oxane), hydroperoxide",
            "carbon class, ring carbons (Q quaternary, T tertiary) and radical site: Curran",
            "et al., Combust. Flame 114 (1998) 149 rules by ring size; -1 (Q) and -0.5",
            "(T) kcal/mol for substituted ring carbons and +6 kcal/mol for an allylic",
            "radical site (estimates).",
            "QOOH = alkene + carbonyl + OH: the Curran et al. 2002 gamma-QOOH scission rule.",
            "QOOH = alkene + HO2 (radical centre next to the hydroperoxy carbon, alkyl",
            "sites): forward rates of the LLNL iso-octane mechanism (Mehl, Curran, Pitz &",
            "Westbrook) for C2H4O2H, the butyl, isobutyl and 2-methylbutyl hydroperoxides;",
            "both carbons tertiary as tertiary-secondary (estimate)."],
           rows)

    rows = []
    # Second H shift of O2QOOH to a ketohydroperoxide + OH: the RO2 rule for the
    # H on the hydroperoxide carbon with Ea lowered by 3 kcal/mol (Curran 2002);
    # allylic H a further 3 kcal/mol lower. A -CH(OOH)- carbon takes the
    # tertiary Ea, one class up: that keeps the step at 0.67 times the LLNL
    # n-heptane mechanism's C7H14OOH2-4O2 = NC7KET24 + OH (1.238e11
    # exp(-19.15 kcal/mol / RT)) at 800 K, on which the n-heptane calibration
    # rests; the secondary Ea (0.23 times) is assessed in
    # docs/chemistry-validation.md.
    for ring in range(5, 9):
        a, ea = CURRAN_SHIFT[ring]
        for code_a in "pst":
            rows.append(("Isom/O2QOOH/%d%sp" % (ring, code_a), 2 * a, 0, ea["p"] - 3000))
            rows.append(("Isom/O2QOOH/%d%ss" % (ring, code_a), a, 0, ea["t"] - 3000))
    for ring in range(5, 10):
        a, ea = CURRAN_SHIFT[ring]
        if ring == 9:
            rows.append(("Isom/O2QOOH/9p", 2 * a, 0, ea["p"] - 3000))
            rows.append(("Isom/O2QOOH/9s", a, 0, ea["t"] - 3000))
        rows.append(("Isom/O2QOOH/%dAp" % ring, 2 * a, 0, ea["s"] - 6000))
        rows.append(("Isom/O2QOOH/%dAs" % ring, a, 0, ea["t"] - 6000))
    family(["O2QOOH = ketohydroperoxide + OH (second H shift, written as one step):",
            "Curran et al. 2002 rule, per hydroperoxide carbon with all its H atoms;",
            "Ea of the class of the hydroperoxide carbon for -CH2OOH (primary) as in",
            "C4H8OOH1-3O2 = NC4KET13 + OH of the LLNL iso-octane mechanism; -CH(OOH)-",
            "one class up (tertiary Ea), near C7H14OOH2-4O2 = NC7KET24 + OH of the LLNL",
            "n-heptane mechanism (Curran et al. 1998, revised release)."], rows)

    rows = []
    for ring in range(7, 11):
        for code_a in "ps":
            rows.append(("Isom/O2QOOH/OHO%d%st" % (ring, code_a), 4.0e10, 0, 12000))
    family(["H exchange between -OOH and -OO. of an O2QOOH: estimate (fast, low barrier)."],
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

    cc_da0, cc_da1 = tune("CC/dA0/dA1")
    family(["C-C fission of stable molecules, given as radical + radical association at",
            "the high-pressure limit: CH3 + CH3 after Blitz et al., J. Phys. Chem. A 119",
            "(2015) 7668 (5.76e-11 (T/298)^-0.34 cm3/molecule/s) with its A halved for",
            "CH3 + alkyl and divided by 3 for alkyl + alkyl (Klippenstein, Georgievskii & Harding,",
            "Phys. Chem. Chem. Phys. 8 (2006) 1133: each methyl next to a radical site",
            "about halves the rate; C2H5 + C2H5 near 300 K is a third of CH3 + CH3);",
            "ring opening of cycloalkanes to the alkene isomer as the forward rate",
            "(estimate). The fall-off form (\"CC/FallOff\" of rxn_tune.dat) writes the",
            "association R1 + R2 (+M) = S with the same high-pressure limit and the block",
            "vizodaz writes for the smallest adduct (ethane; ethanol from C2H5 + OH), its",
            "low-pressure A fitted to the fall-off of propane and n-butane C-C fission at",
            "1400 K and 1.3 bar in the LLNL iso-octane mechanism (Mehl, Curran, Pitz &",
            "Westbrook; tools/falloff_coeffs.py)."],
           [("Rv/Dcmp/C-C",) + ALKYL_COMBINATION["C-C"],
            ("Rv/Dcmp/C-Me",) + ALKYL_COMBINATION["C-Me"],
            ("Troe/Rcmb/C-C",) + ALKYL_COMBINATION["C-C"]
            + falloff_block(3, cc_da0, cc_da1, size_table),
            ("Troe/Rcmb/C-Me",) + ALKYL_COMBINATION["C-Me"]
            + falloff_block(2, cc_da0, cc_da1, size_table),
            ("Dcmp/CycC-C", 5.0e16, 0, 88000)])

    rows = [("Rv/Dcmp/.CC(-H)C", 1.3e13, 0, 3260),
            ("Rv/Dcmp/.CC-H", 1.3e13, 0, 1560),
            ("Rv/Dcmp/.CO-H", 5.4e11, 0.454, 3600),
            ("Rv/Dcmp/.OC-H", 5.4e11, 0.454, 2600),
            ("Rv/Dcmp/.CC(-C)C", 1.0e11, 0, 9000),
            ("Rv/Dcmp/.CC-C",) + ALKYL_ADDITION,
            ("Rv/Dcmp/.CO-C", 1.0e11, 0, 12000),
            ("Dcmp/RO", 2.0e13, 0, 15000),
            ("Dcmp/Cyc.C-C", 3.0e13, 0, 30000),
            ("Dcmp/.CO-OH", 1.0e13, 0, 3000)]
    for end in "ei":
        for subst in range(5):
            rows.append(("Rv/Dcmp/.CCOH/%s%d" % (end, subst), 9.9e11 if end == "e" else 1.3e12, 0, -960))
    family(["Beta scission of radicals, mostly as the reverse addition of H, alkyl or OH",
            "to the double bond: H additions after Tsang & Hampson 1986 (terminal vs inner",
            "carbon); alkyl radicals at the unsubstituted end of a C=C with the Curran et",
            "al. 1998 rule for alkyl + ethylene (1.7e11 exp(-7.8 kcal/mol / RT); the",
            "CH3 + C2H4 value 3.3e11 exp(-7.7) made the scissions 2-4 times faster than",
            "evaluated mechanisms); H + CH2O at O as for CH2OH; OH additions for every number of",
            "substituents alike; H + carbonyl at C as H + CH2O = CH3O (the alkoxy H loss);",
            "alkoxy C-C, ring and alpha-hydroperoxy scissions estimated."],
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
           [("Dcmp/QaOOH/=/C=O/OH",) + QOOH_SCISSION])

    family(["Additions to C=C: H addition-elimination as H + C3H6 = C2H4 + CH3, O + alkene",
            "as O + C2H4 and O + C3H6 (Baulch et al. 2005); HO2 additions (reversible,",
            "alkene fuels) those of the LLNL iso-octane mechanism (Mehl, Curran, Pitz &",
            "Westbrook), whose reverse through their thermo are the QOOH = alkene + HO2",
            "rates above: 1e11 exp(-11.0 kcal/mol / RT) at a CH2= end, exp(-11.75) at a",
            "substituted carbon; the labels name the double bond, not the end, so C=C",
            "with at most one substituent take the first, the others the second."],
           [("AdEl/H/DB", 8.8e16, -1.05, 6461),
            ("Adtn/O/DB/nosb", 7.453e6, 1.88, 183),
            ("Adtn/O/DB/R", 1.58e7, 1.76, -1216),
            ("Adtn/O/DB/2Ror1V", 2.0e7, 1.76, -1500),
            ("Adtn/HO2/DB/nosb", 1.0e11, 0, 11000),
            ("Adtn/HO2/DB/R", 1.0e11, 0, 11000),
            ("Adtn/HO2/DB/2R", 1.0e11, 0, 11750),
            ("Adtn/HO2/DB/more", 1.0e11, 0, 11750)])

    family(["Ketenes and enols: H + CH2CO = CH3 + CO of the order of Baulch et al. 2005;",
            "O and OH additions, enol-keto isomerisation and its H-assisted form estimated."],
           [("Adtn/H/C=C=O", 1.1e13, 0, 3400),
            ("Adtn/O/C=C=O", 1.0e13, 0, 2400),
            ("Adtn/OH/C=C=O", 6.0e12, 0, -1000),
            ("Isom/Enol", 7.5e12, 0, 56000),
            ("Adtn/H/Enol", 5.0e12, 0, 3000)])
    family(*h2o_elimination_family())
    return out


def main():
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(LIB, "rxn_macr.dat")
    head = ["! Rate macros: name, A (cm, mol, s), n, E (cal/mol), per equivalent reaction path.",
            "! \"Troe/\" macros add low-pressure A, n, E and Troe alpha, T***, T*, T**.",
            "! \"Rv/\" macros give the rate of the reverse (association) direction.",
            "! Written by tools/make_rate_macros.py; check coverage with tools/check_rate_labels.py."]
    text = "\n".join(head + families(tuning(LIB))) + "\n"
    with open(target, "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
