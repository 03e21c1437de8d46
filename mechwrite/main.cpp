// mechwrite: turns vizodaz's reaction lines into a CHEMKIN-II mechanism.
#include <string>
#include <vector>

#include "core/program_help.h"
#include "core/version.h"
#include "mechwrite/mechwrite_run.h"

extern const char braloVersionText[] = "BRALO rev. 2023.04.20";

int main(int argc, char** argv) {
  // Before the rate-macro table loads and reports.
  if (asksForHelp(argc, argv))
    return printHelp({
        "usage: mechwrite rxnin thmin [-l|--no_append|-l--no_append|--append_nox|-l--append_nox]",
        "  rxnin           reaction lines written by vizodaz (<base>_rln.inp)",
        "  thmin           thermo file with the NASA records of the generated species",
        "  -l              element symbols in lower case",
        "  --no_append     leave out the base mechanism (bas_rxns.inp, bas_thrm.dat)",
        "  --append_nox    append the NOx sub-mechanism too (nox_rxns.inp, nox_thrm.dat)",
        "  -l --no_append  both (also -l--no_append); -l --append_nox likewise",
        "  Writes <base>_rxn.inp, <base>_spc.inp and <base>_thm.dat in the working",
        "  directory, with <base>_rat.log (kf, kr and Kc of every reaction), and reads",
        "  <base>_fue.log there; reads its library from the folder named by BRALO_LIB.",
    });
  std::vector<std::string> args(argv + 1, argv + argc);
  return runMechwrite(args);
}
