// Label codes shared by the peroxy and hydroperoxy families (H shifts, HO2
// elimination, the second H shift of O2QOOH, QOOH decomposition): the class
// of an oxygen-bearing carbon from its group name, the donor part of an
// "Isom" site name, and the ring names of the ring tuning keys.
#ifndef BRALO_REACTIONS_PEROXY_SITE_CODES_H
#define BRALO_REACTIONS_PEROXY_SITE_CODES_H

#include <string>

#include "core/molecule.h"
#include "generator/site_library.h"
#include "properties/groups.h"

/// Main-table group name of the atom's environment; "?" when none matches.
std::string atomGroupName(const molecule& m, int atom, const groupLibrary& groups);

/// "t", "s" or "p": tertiary, secondary or (anything else) primary carbon bearing an oxygen.
std::string oxygenCarbonDegree(const std::string& groupName);

/// "p", "s", "t", or with a C=C neighbour "Ap", "As", "At", for a carbon
/// bearing one oxygen; empty for any other environment.
std::string oxygenCarbonClass(const std::string& groupName);

/// The "Isom" site entry of the atom's environment; null when it has none.
const rxnSite* isomSiteOf(const rxnSiteList& isom, const molecule& m, int atom);

/// A donor's part of a rate label: the site name up to its first "_".
std::string donorLabel(const std::string& siteName);

/// Ring name of the ring tuning keys: cPent, cHex, cHep or Other.
std::string ringTuningName(int ringSize);

/// Atom count of the ring (chain 0) of a canonical cyclic molecule; 0 otherwise.
int ringSizeOf(const molecule& m);

#endif
