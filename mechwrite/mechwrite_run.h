// mechwrite's run: reaction lines and thermo data in, a CHEMKIN-II mechanism
// (<base>_rxn.inp, <base>_spc.inp, <base>_thm.dat) out.
#ifndef BRALO_MECHWRITE_MECHWRITE_RUN_H
#define BRALO_MECHWRITE_MECHWRITE_RUN_H

#include <string>
#include <vector>

/// The whole run for the arguments after the program name; the exit code.
int runMechwrite(const std::vector<std::string>& args);

#endif
