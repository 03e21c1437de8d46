#include "properties/type_library.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

TEST(TypeLibrary, ReadRecordCases) {
  struct Case {
    std::string text;
    int result;
    std::string message;
    std::size_t size;
  };
  const std::string bad = "Error reading t.dat.\n";
  const Case cases[] = {
      {"typeMolec{ }\n", 0, "0 types loaded from [t.dat]\n", 0},
      {"! types\ntypeMolec{ 80000000 Alkane 80000000 Other }\n", 0, "1 types loaded from [t.dat]\n", 1},
      {"typeMolec{ a0008066 ROO A0008066 Peroxy 88000000 cyAlkane }\n", 0,
       "2 types loaded from [t.dat]\n", 2},
      // a name token "}" is a name; the record then needs a closing "}" in code position
      {"typeMolec{ 80000000 } }\n", 0, "1 types loaded from [t.dat]\n", 1},
      {"typeMolec{ 80000000 } 82000000 Alkene\n", -1, bad, 2},
      {"typeMolec{ 80000000 Alkane }", -1, bad, 1},  // the closing "}" is the last byte
      {"typeMolec{ 80000000\n", -1, bad, 0},
      {"typeMolec 80000000 Alkane }\n", -1, bad, 0},
      {"", -1, bad, 0},
  };
  for (const Case& c : cases) {
    scratchLib lib;
    lib.write("t.dat", c.text);
    typeLibrary t;
    EXPECT_EQ(captureStdout([&] { EXPECT_EQ(t.read("t.dat", lib.path()), c.result); }), c.message)
        << c.text;
    EXPECT_EQ(t.names.size(), c.size) << c.text;
  }
}

TEST(TypeLibrary, LookupsDoNotInsert) {
  scratchLib lib;
  lib.write("t.dat",
            "typeMolec{ 80000000 Alkane a0008066 ROO 88000000 cyAlkane 20 Odd FFFFFFF1 Wide }\n");
  typeLibrary t;
  captureStdout([&] { EXPECT_EQ(t.read("t.dat", lib.path()), 0); });
  EXPECT_EQ(t.name(0xA0008066u), "ROO");
  EXPECT_EQ(t.name(0x88000000u), "cyAlkane");
  EXPECT_EQ(t.name(0x00000020u), "Odd");
  EXPECT_EQ(t.name(0xFFFFFFF1u), "Wide");
  const std::size_t size = t.names.size();
  EXPECT_EQ(t.name(0x82000000u), "");
  EXPECT_EQ(t.name(0x82000000u), "");
  EXPECT_EQ(t.names.size(), size);

  struct Case { std::uint32_t code; const char* name; };
  const Case cyc[] = {{0x88000000u, "cyAlkane"},       // own name first
                      {0xA8008066u, "ROO.cyc"},        // ring-free name with the mark
                      {0x80000000u, "Alkane"},
                      {0x82000000u, ""},               // neither is known
                      {0x8A000000u, ""}};
  for (const Case& c : cyc) EXPECT_EQ(t.getNameCyc(c.code), c.name) << std::hex << c.code;
  EXPECT_EQ(t.names.size(), size);
}

TEST(TypeLibrary, ConstructorReportsMissingFile) {
  scratchLib lib;
  const char* old = std::getenv("BRALO_LIB");
  std::string saved = old ? old : "";
  setenv("BRALO_LIB", lib.dir().c_str(), 1);
  std::string out = captureStdout([] {
    typeLibrary t;
    EXPECT_TRUE(t.names.empty());
    EXPECT_EQ(t.name(0x80000000u), "");
  });
  if (old) setenv("BRALO_LIB", saved.c_str(), 1); else unsetenv("BRALO_LIB");
  EXPECT_EQ(out, "Error reading type library.\n  file [" + lib.dir() +
                     "/typ_mol.dat]; BRALO_LIB names the library folder.\n");
}
