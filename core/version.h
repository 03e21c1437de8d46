// The version text of the running program. Each program (and each test
// executable) defines it once, as a constant array, so that it is ready
// before any static constructor prints it.
#ifndef BRALO_CORE_VERSION_H
#define BRALO_CORE_VERSION_H

extern const char braloVersionText[];

#endif
