// mechwrite: turns vizodaz's reaction lines into a CHEMKIN-II mechanism.
#include <string>
#include <vector>

#include "core/version.h"
#include "mechwrite/mechwrite_run.h"

extern const char braloVersionText[] = "BRALO rev. 2023.04.20";

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return runMechwrite(args);
}
