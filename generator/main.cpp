// vizodaz: oxidation mechanism generator for the fuels of a fuel input file.
#include "generator/vizodaz_run.h"

extern const char braloVersionText[] = "BRALO rev. 2023.04.20";

int main(int argc, char** argv) { return runVizodaz(argc, argv); }
