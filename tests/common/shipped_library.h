// The library folder shipped with the sources and its tables that the tests
// share, each loaded once per test program (load messages kept off the log).
#ifndef BRALO_TESTS_COMMON_SHIPPED_LIBRARY_H
#define BRALO_TESTS_COMMON_SHIPPED_LIBRARY_H

#include <string>

#include "core/library_io.h"
#include "properties/groups.h"
#include "properties/type_library.h"

/// The folder of the shipped library files.
std::string shippedLibDir();
/// The same folder as the libraries' path type.
const libPath& shippedLibPath();
/// The shipped group tables (grp_main.dat, grp_cyc.dat, grp_rad.dat).
const groupLibrary& shippedGroups();
/// The shipped type library (typ_mol.dat).
const typeLibrary& shippedTypes();

#endif
