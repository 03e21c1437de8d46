// The version text that the libraries print; defined once per test executable.
extern const char braloVersionText[] = "BRALO rev. 2023.04.20";
