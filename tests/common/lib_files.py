"""Readers of the library files that the Python tests share, defined once.

Import with
    sys.path.insert(0, os.path.join(ROOT, "tests", "common"))
    import lib_files
"""


def read_macros(path):
    """Name -> [A, n, E] (and the seven fall-off values of a "Troe/" macro) of a
    rate-macro file; "!" starts a comment, blanks and commas separate, the first
    definition of a name holds (as mechwrite reads it)."""
    tokens = []
    with open(path, encoding="latin-1") as f:
        for line in f:
            tokens += line.split("!")[0].replace(",", " ").split()
    macros, i = {}, 0
    while i < len(tokens):
        name = tokens[i]
        size = 10 if name.startswith("Troe/") else 3
        values = [float(t) for t in tokens[i + 1:i + 1 + size]]
        macros.setdefault(name, values)
        i += 1 + size
    return macros


def cantera_missing():
    """True when Cantera cannot be imported."""
    try:
        import cantera  # noqa: F401
    except ImportError:
        return True
    return False
