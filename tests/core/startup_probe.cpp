// Prints nothing itself: whatever it prints comes from the start-up of the core.
#include "core/element_table.h"
#include "core/version.h"

extern const char braloVersionText[] = "BRALO rev. 2023.04.20";

int main() { return globalElements.elements.empty() ? 1 : 0; }
