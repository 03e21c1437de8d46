#include "tool_test_support.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "../core/molecule_test_support.h"

namespace {

// The libraries read the folder named by BRALO_LIB when they are built.
void useShippedLib() { setenv("BRALO_LIB", BRALO_LIB_DIR, 1); }

}  // namespace

const groupLibrary& shippedGroups() {
  static const groupLibrary groups = [] {
    useShippedLib();
    return groupLibrary();
  }();
  return groups;
}

const typeLibrary& shippedTypes() {
  static const typeLibrary types = [] {
    useShippedLib();
    return typeLibrary();
  }();
  return types;
}

molecule canonicalOf(const std::string& smiles, const std::string& name) {
  molecule m;
  m.set(structureOf(smiles), name);
  m.makeUnique();
  return m;
}

molecule scrambledOf(const molecule& canonical, std::mt19937& rng) {
  molecule m;
  m.set(renumbered(canonical.info, rng), canonical.name);
  m.rxnFlag = canonical.rxnFlag;
  return m;
}

std::string recordsOf(const std::vector<molecule>& molecules) {
  std::string text;
  for (const molecule& m : molecules) text += recordOf(m);
  return text;
}

std::string listingOf(molecule m) {
  std::ostringstream out;
  m.writeListing(out, shippedGroups(), shippedTypes());
  return out.str();
}

std::vector<molecule> readRecords(const std::string& text) {
  std::istringstream in(text);
  std::vector<molecule> list;
  molecule m;
  while (m.read(in) == 0) list.push_back(m);
  return list;
}

toolRun runTool(const std::string& program, const std::vector<std::string>& args,
                const std::string& workDir, const std::string& libDir) {
  // The shell sends standard error to a file of its own; runProgram captures
  // standard output.
  std::string errFile = workDir + ".stderr";
  std::vector<std::string> shellArgs = {"-c", "\"$0\" \"$@\" 2>\"$STDERR_FILE\"", program};
  shellArgs.insert(shellArgs.end(), args.begin(), args.end());
  setenv("STDERR_FILE", errFile.c_str(), 1);
  programResult result = runProgram("/bin/sh", shellArgs, workDir, libDir.c_str());
  toolRun run;
  run.exitCode = result.exitCode;
  run.out = result.output;
  run.err = readFile(errFile);
  std::remove(errFile.c_str());
  return run;
}

std::string afterBanner(const std::string& console, const std::string& program) {
  std::string banner = "--- Program " + program + " (";
  std::string::size_type at = console.find(banner);
  if (at == std::string::npos) return "<no banner>";
  std::string::size_type end = console.find(") ---\n", at);
  if (end == std::string::npos) return "<bad banner>";
  return console.substr(end + 6);
}
