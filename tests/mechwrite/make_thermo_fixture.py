#!/usr/bin/env python3
"""Writes NASA 7-coefficient thermo records for the mechwrite test fixtures.

Each species is given by its composition, its enthalpy of formation and
entropy at 298.15 K and its heat capacity at 300-1000 K. The lower range
(300-1000 K) is a least-squares quartic through the heat capacities; the upper
range (1000-5000 K) runs from the 1000 K value towards the classical limit of
the molecule and meets the lower range in H and S at 1000 K. The values are
textbook-level estimates: good enough for reaction enthalpies to a few tenths
of a kcal/mol, which is all the tests need.

usage: make_thermo_fixture.py SET > file   (SET: base, nox, user, chem)
"""
import math
import sys

R = 1.98720425864  # cal/(mol K), for turning kcal/mol and cal/(mol K) into H/R and S/R
T0 = 298.15
TLOW, TMID, THIGH = 300.0, 1000.0, 5000.0
CP_T = [300, 400, 500, 600, 800, 1000]

# name: (elements, Hf298 kcal/mol, S298 cal/mol/K, Cp at CP_T in cal/mol/K)
SPECIES = {
    "H": ({"H": 1}, 52.10, 27.39, [4.968] * 6),
    "O": ({"O": 1}, 59.55, 38.47, [5.24, 5.14, 5.08, 5.05, 5.02, 5.00]),
    "OH": ({"O": 1, "H": 1}, 8.91, 43.91, [7.16, 7.08, 7.05, 7.06, 7.15, 7.34]),
    "H2": ({"H": 2}, 0.0, 31.21, [6.90, 6.95, 6.99, 7.01, 7.08, 7.22]),
    "O2": ({"O": 2}, 0.0, 49.03, [7.02, 7.20, 7.43, 7.67, 8.06, 8.34]),
    "H2O": ({"H": 2, "O": 1}, -57.80, 45.10, [8.03, 8.19, 8.42, 8.68, 9.25, 9.85]),
    "HO2": ({"H": 1, "O": 2}, 2.94, 54.76, [8.35, 8.89, 9.47, 9.99, 10.78, 11.38]),
    "H2O2": ({"H": 2, "O": 2}, -32.53, 55.66, [10.3, 11.3, 12.1, 12.7, 13.7, 14.4]),
    "CH3": ({"C": 1, "H": 3}, 35.06, 46.38, [9.26, 10.05, 10.82, 11.55, 12.88, 14.0]),
    "CH4": ({"C": 1, "H": 4}, -17.89, 44.52, [8.55, 9.70, 11.0, 12.3, 14.7, 16.6]),
    "CO": ({"C": 1, "O": 1}, -26.42, 47.21, [6.96, 7.01, 7.12, 7.28, 7.62, 7.93]),
    "CO2": ({"C": 1, "O": 2}, -94.05, 51.07, [8.89, 9.87, 10.66, 11.31, 12.29, 12.98]),
    "CH2O": ({"C": 1, "H": 2, "O": 1}, -26.0, 52.29, [8.47, 9.38, 10.45, 11.52, 13.37, 14.81]),
    "HCO": ({"C": 1, "H": 1, "O": 1}, 10.4, 53.66, [8.26, 8.75, 9.27, 9.77, 10.64, 11.33]),
    "N2": ({"N": 2}, 0.0, 45.77, [6.96, 7.02, 7.08, 7.20, 7.51, 7.82]),
    "AR": ({"AR": 1}, 0.0, 36.98, [4.968] * 6),
    "NO": ({"N": 1, "O": 1}, 21.58, 50.35, [7.13, 7.16, 7.29, 7.47, 7.83, 8.12]),
    "NO2": ({"N": 1, "O": 2}, 8.12, 57.4, [8.9, 9.7, 10.5, 11.1, 12.0, 12.5]),
    "HNO": ({"H": 1, "N": 1, "O": 1}, 25.6, 52.7, [8.3, 8.7, 9.1, 9.5, 10.2, 10.8]),
    "C2H6": ({"C": 2, "H": 6}, -20.04, 54.79, [12.65, 15.68, 18.64, 21.3, 25.8, 29.3]),
    "C2H5": ({"C": 2, "H": 5}, 28.9, 59.0, [12.1, 14.7, 17.1, 19.2, 22.7, 25.4]),
    "C2H4": ({"C": 2, "H": 4}, 12.54, 52.39, [10.27, 12.72, 14.93, 16.83, 19.86, 22.13]),
    "C2H5OO": ({"C": 2, "H": 5, "O": 2}, -6.8, 74.8, [17.2, 20.6, 23.7, 26.3, 30.4, 33.5]),
    "C2H5OOH": ({"C": 2, "H": 6, "O": 2}, -39.7, 77.4, [19.7, 23.5, 26.9, 29.8, 34.2, 37.5]),
    "C2H5O": ({"C": 2, "H": 5, "O": 1}, -3.1, 65.6, [15.3, 18.4, 21.3, 23.8, 27.7, 30.6]),
    "C2H4OOH": ({"C": 2, "H": 5, "O": 2}, 9.2, 80.3, [18.0, 21.2, 24.0, 26.4, 30.2, 33.0]),
    "CH3CHO": ({"C": 2, "H": 4, "O": 1}, -39.7, 63.1, [13.2, 15.8, 18.2, 20.3, 23.9, 26.6]),
    "C3H8": ({"C": 3, "H": 8}, -25.02, 64.58, [17.7, 22.5, 27.0, 31.0, 37.6, 42.7]),
    "NC3H7": ({"C": 3, "H": 7}, 24.0, 69.3, [17.3, 21.6, 25.5, 28.9, 34.5, 38.8]),
    "IC3H7": ({"C": 3, "H": 7}, 21.5, 68.6, [17.0, 21.3, 25.2, 28.6, 34.2, 38.5]),
    "C3H6": ({"C": 3, "H": 6}, 4.88, 63.80, [15.4, 19.0, 22.5, 25.4, 30.2, 33.9]),
}

SETS = {
    "base": ["H", "O", "OH", "H2", "O2", "H2O", "HO2", "H2O2", "CH3", "CH4", "CO", "CO2",
             "CH2O", "HCO", "N2", "AR"],
    "nox": ["NO", "NO2", "HNO", "CH3"],
    "user": ["C2H6", "C2H5", "C2H4", "C2H5OO", "C2H5OOH", "C2H5O", "C2H4OOH", "CH3CHO", "OH"],
    "chem": list(SPECIES),
}


def solve(m, b):
    n = len(b)
    a = [row[:] + [b[i]] for i, row in enumerate(m)]
    for p in range(n):
        piv = max(range(p, n), key=lambda r: abs(a[r][p]))
        a[p], a[piv] = a[piv], a[p]
        for r in range(n):
            if r != p:
                f = a[r][p] / a[p][p]
                a[r] = [x - f * y for x, y in zip(a[r], a[p])]
    return [a[i][n] / a[i][i] for i in range(n)]


def quartic_fit(ts, ys):
    scale = 1000.0
    xs = [t / scale for t in ts]
    m = [[sum(x ** (i + j) for x in xs) for j in range(5)] for i in range(5)]
    b = [sum(y * x ** i for x, y in zip(xs, ys)) for i in range(5)]
    c = solve(m, b)
    return [c[i] / scale ** i for i in range(5)]


def h_rt(a, t):
    return a[0] + a[1] * t / 2 + a[2] * t ** 2 / 3 + a[3] * t ** 3 / 4 + a[4] * t ** 4 / 5 + a[5] / t


def s_r(a, t):
    return a[0] * math.log(t) + a[1] * t + a[2] * t ** 2 / 2 + a[3] * t ** 3 / 3 + a[4] * t ** 4 / 4 + a[6]


def limit_cp(elements):
    atoms = sum(elements.values())
    if atoms == 1:
        return 2.5
    if atoms == 2:
        return 4.5  # diatomic: translation, rotation and one fully excited vibration
    return 3 * atoms - 2.0


def coefficients(elements, hf, s298, cps):
    low = quartic_fit(CP_T, [cp / R for cp in cps])
    low.append(hf * 1000 / R - (h_rt(low + [0.0], T0) * T0))
    low.append(s298 / R - s_r(low + [0.0], T0))
    # Upper range: Cp/R from its 1000 K value towards the classical limit.
    cp1000 = sum(c * TMID ** i for i, c in enumerate(low[:5]))
    top = cp1000 if sum(elements.values()) == 1 else max(limit_cp(elements), cp1000 + 0.3)
    ts = [1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000]
    high = quartic_fit(ts, [cp1000 + (top - cp1000) * (1 - (TMID / t) ** 1.5) for t in ts])
    high.append(0.0)
    high.append(0.0)
    high[5] = (h_rt(low, TMID) - h_rt(high, TMID)) * TMID
    high[6] = s_r(low, TMID) - s_r(high, TMID)
    return high, low


def record(name, elements, high, low):
    fields = "".join("%-2s%3d" % (el, n) for el, n in elements.items())
    fields = fields.ljust(20)
    line1 = "%-18s%-6s%sG%10.3f%10.3f%8.2f      1" % (name, "fixtur", fields, TLOW, THIGH, TMID)
    coef = [0.0 if abs(c) < 1e-30 else c for c in high + low]
    rows = [coef[0:5], coef[5:10], coef[10:14]]
    out = [line1]
    for i, row in enumerate(rows):
        text = "".join("%15.8E" % c for c in row)
        out.append(text.ljust(75) + "    %d" % (i + 2))
    return "\n".join(out)


def main():
    names = SETS[sys.argv[1]]
    for name in names:
        elements, hf, s298, cps = SPECIES[name]
        high, low = coefficients(elements, hf, s298, cps)
        print(record(name, elements, high, low))


if __name__ == "__main__":
    main()
