// One vizodaz run, from the command line to the summary.
#ifndef BRALO_GENERATOR_VIZODAZ_RUN_H
#define BRALO_GENERATOR_VIZODAZ_RUN_H

/// Runs the generator on the fuel input named by the one argument; the exit code.
int runVizodaz(int argc, char** argv);

#endif
