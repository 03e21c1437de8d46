#include "reactions/peroxy_site_codes.h"

std::string atomGroupName(const molecule& m, int atom, const groupLibrary& groups) {
  groupAtom environment;
  environment.clear();
  m.getGroupAtom(atom, environment);
  return groupLibrary::groupName(groups.mainGroups, environment);
}

std::string oxygenCarbonDegree(const std::string& groupName) {
  if (groupName == "C/C3/O" || groupName == "C/CD/C2/O") return "t";
  if (groupName == "C/C2/H/O" || groupName == "C/CD/C/H/O") return "s";
  return "p";
}

std::string oxygenCarbonClass(const std::string& groupName) {
  if (groupName == "C/C/H2/O") return "p";
  if (groupName == "C/C2/H/O") return "s";
  if (groupName == "C/C3/O") return "t";
  if (groupName == "C/CD/H2/O") return "Ap";
  if (groupName == "C/CD/C/H/O") return "As";
  if (groupName == "C/CD/C2/O") return "At";
  return "";
}

const rxnSite* isomSiteOf(const rxnSiteList& isom, const molecule& m, int atom) {
  groupAtom environment;
  environment.clear();
  m.getGroupAtom(atom, environment);
  const int position = isom.findSite(environment);
  return position < 0 ? nullptr : &isom.site(position);
}

std::string donorLabel(const std::string& siteName) {
  return siteName.substr(0, siteName.find('_'));
}

std::string ringTuningName(int ringSize) {
  switch (ringSize) {
    case 5:
      return "cPent";
    case 6:
      return "cHex";
    case 7:
      return "cHep";
    default:
      return "Other";
  }
}

int ringSizeOf(const molecule& m) {
  if (m.cyclic != 1 || m.chains.chains.empty()) return 0;
  return m.chains.chains[0].n;
}
