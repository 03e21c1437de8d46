// structcode's csv list carries the SMILES texts through linetag onto a thermo
// file, whose tagged records mechwrite's thermo reader loads again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mechwrite/thermo_table.h"
#include "tool_test_support.h"

namespace fs = std::filesystem;

TEST(LinetagPipeline, TaggedThermoRecordsLoadAsBefore) {
#ifndef LINETAG_EXE
  GTEST_SKIP() << "linetag is not built";
#else
  // Molecule records in the order of the thermo records, named as they are.
  const std::vector<molecule> records = {canonicalOf("C", "CH4"), canonicalOf("CO", "CH3OH"),
                                         canonicalOf("CC", "C2H6"),
                                         canonicalOf("CC=O", "CH3CHO")};
  scratchDir work;
  writeFile(work.file("species.dat"), recordsOf(records));
  const std::string thermoFixture =
      std::string(BRALO_TEST_FIXTURES) + "/structure_tools/species_thm.dat";
  fs::copy_file(thermoFixture, work.file("species_thm.dat"));

  toolRun run = runTool(STRUCTCODE_EXE, {"species.dat", "species.txt", "-l"}, work.path());
  ASSERT_EQ(run.exitCode, 0) << run.out;
  run = runTool(LINETAG_EXE, {"species_thm.dat", "species_sp_.csv", "tagged.dat"}, work.path());
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(run.out, "");

  // Each record is tagged with the line notation that structcode listed for it.
  const std::string tagged = readFile(work.file("tagged.dat"));
  const std::vector<std::string> csv = splitLines(readFile(work.file("species_sp_.csv")));
  ASSERT_EQ(csv.size(), records.size());
  std::string::size_type from = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::string head = "\"" + records[i].name + "\",\"";
    ASSERT_EQ(csv[i].rfind(head, 0), 0u) << csv[i];
    std::string smiles = csv[i].substr(head.size(), csv[i].size() - head.size() - 1);
    from = tagged.find("! [_ SMILES=\"" + smiles + "\" _]\n" + records[i].name + " ", from);
    ASSERT_NE(from, std::string::npos) << smiles << "\n" << tagged;
  }

  thermoTable original;
  thermoTable reloaded;
  ASSERT_EQ(original.read(thermoFixture, "fixture"), 0);
  ASSERT_EQ(reloaded.read(work.file("tagged.dat"), "tagged"), 0);
  EXPECT_EQ(reloaded.loadOrder, original.loadOrder);
  ASSERT_EQ(reloaded.loadOrder.size(), records.size());
  for (const molecule& m : records) {
    ASSERT_TRUE(reloaded.has(m.name)) << m.name;
    EXPECT_EQ(reloaded.at(m.name).coef, original.at(m.name).coef) << m.name;
  }
#endif
}
