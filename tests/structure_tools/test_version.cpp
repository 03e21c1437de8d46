#include "core/version.h"

extern const char braloVersionText[] = "BRALO rev. 2023.04.20";
