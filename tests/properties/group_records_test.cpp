#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "properties/groups.h"

namespace {

groupNeighbor slot(int order, int element, int multiOrder, int multiElement = 0) {
  return groupNeighbor{order, element, multiOrder, multiElement};
}

groupAtom atomOf(int element, int radical, const std::vector<groupNeighbor>& slots) {
  groupAtom a;
  a.element = element;
  a.radical = radical;
  a.nNeighbors = static_cast<int>(slots.size());
  for (std::size_t i = 0; i < slots.size(); ++i) a.neighbors[i] = slots[i];
  return a;
}

// A ring from (element, bond to next) pairs.
groupCyclic ringOf(const std::vector<std::pair<int, int>>& atoms) {
  groupCyclic r;
  r.ringSize = static_cast<int>(atoms.size());
  for (const auto& p : atoms) r.atoms.push_back(groupCycAtom{p.first, 0, p.second});
  return r;
}

}  // namespace

TEST(GroupKeys, NeighbourAndAtomKeys) {
  struct Case { groupAtom atom; std::string key; };
  const groupNeighbor c = slot(1, 6, 0);
  const Case cases[] = {
      {atomOf(6, 0, {c, c}), "0602106000106000"},        // propane's inner carbon
      {atomOf(6, 0, {}), "0600"},                        // methane
      {atomOf(6, 1, {c}), "0611106000"},                 // ethyl radical centre
      {atomOf(6, 0, {slot(1, 6, 2, 8)}), "0601106208"},  // next to a carbonyl carbon
      {atomOf(8, 0, {slot(2, 6, 0)}), "0801206000"},     // carbonyl oxygen
      // multiElement is not part of the key without multiOrder
      {atomOf(6, 0, {slot(1, 6, 0, 8)}), "0601106000"},
      {atomOf(6, 0, {slot(1, 6, -1, 8)}), "0601106-100"},
      // values wider than their fields are written in full
      {atomOf(100, 0, {slot(10, 6, 0)}), "100011006000"},
  };
  for (const Case& k : cases) EXPECT_EQ(k.atom.key(), k.key);
  EXPECT_EQ(atomOf(6, 0, {c, c}).key().size(), 16u);

  groupAtom negative = atomOf(6, 0, {});
  negative.nNeighbors = -1;
  EXPECT_EQ(negative.key(), "060-1");
  negative.sortNeighbors();
  EXPECT_EQ(negative.nNeighbors, -1);

  groupAtom cleared = atomOf(8, 2, {slot(1, 6, 2, 8), slot(2, 6, 0)});
  cleared.clear();
  EXPECT_EQ(cleared.key(), "0000");
  for (const groupNeighbor& n : cleared.neighbors) EXPECT_EQ(n.key(), "000000");
}

TEST(GroupKeys, SortNeighborsAscendingAndOrderFree) {
  groupAtom a = atomOf(6, 0, {slot(2, 8, 0), slot(1, 6, 0), slot(1, 6, 2, 8)});
  a.sortNeighbors();
  EXPECT_EQ(a.neighbors[0].key(), "106000");
  EXPECT_EQ(a.neighbors[1].key(), "106208");
  EXPECT_EQ(a.neighbors[2].key(), "208000");

  // Every permutation of four slots gives the same key after sorting.
  std::vector<groupNeighbor> s = {slot(1, 8, 0), slot(1, 6, 2, 6), slot(1, 6, 0), slot(1, 6, 3, 6)};
  std::vector<int> idx = {0, 1, 2, 3};
  std::string first;
  do {
    groupAtom p = atomOf(6, 0, {s[idx[0]], s[idx[1]], s[idx[2]], s[idx[3]]});
    p.sortNeighbors();
    if (first.empty()) first = p.key();
    EXPECT_EQ(p.key(), first);
  } while (std::next_permutation(idx.begin(), idx.end()));
  EXPECT_EQ(first, "06041060001062061063061080" "00");
}

TEST(GroupRecords, ReadAtomRecords) {
  struct Case { std::string text; int result; std::string key; };
  const Case cases[] = {
      {"groupAtom{ 6 0 1 groupNeighbor{ 2 6 0 } }\n", 0, "0601206000"},
      {"groupAtom{ 6 0 2 groupNeighbor{ 1 6 0 } groupNeighbor{ 1 6 2 8 } }\n", 0,
       "0602106000106208"},
      {"groupAtom{ 6,0,0 }\n", 0, "0600"},
      {"groupAtom{ 6 0 0 ! comment\n }\n", 0, "0600"},
      // slots are kept in file order (not sorted by the reader)
      {"groupAtom{ 6 0 2 groupNeighbor{ 2 8 0 } groupNeighbor{ 1 6 0 } }\n", 0,
       "0602208000106000"},
      {"groupAtom{ 6 0 -2 }\n", 0, "060-2"},
      {"groupAtom{ x 0 0 }\n", -1, ""},  // a number is the whole token
      // failures
      {"groupAtom{ 6 0 5 }\n", -1, ""},
      {"groupAtom{ 6 0 1 groupNeighbor{ 1 6 0 8 } }\n", -1, ""},
      {"groupatom{ 6 0 0 }\n", -1, ""},
      {"groupAtom{ 6 0 1 groupNeighbour{ 1 6 0 } }\n", -1, ""},
      {"groupAtom{ 6 0 0 ]\n", -1, ""},
      {"groupAtom{ 6 0 1 groupNeighbor{ 1 6 0 }", -1, ""},
      {"groupAtom{ 6 0 0 }", -1, ""},  // the last token lacks its separator
      {"", -1, ""},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.text);
    groupAtom a;
    ASSERT_EQ(a.read(in), c.result) << c.text;
    if (c.result == 0) {
      EXPECT_EQ(a.key(), c.key) << c.text;
    }
  }
}

TEST(GroupRecords, ReadRingRecords) {
  struct Case { std::string text; int result; std::string key; };
  const Case cases[] = {
      {"groupCyclic{ 3 groupCycAtom{ 6 0 1 } groupCycAtom{ 6 0 1 } groupCycAtom{ 8 0 1 } }\n", 0,
       "003" "0601" "0601" "0801"},
      {"groupCyclic{ 0 }\n", 0, "000"},
      {"groupCyclic{ -1 }\n", -1, ""},
      {"groupCyclic{ 2 groupCycAtom{ 6 0 1 } }\n", -1, ""},
      {"groupCyclic{ 1 groupCycAtom{ 6 0 1 }\n", -1, ""},
      {"groupCyclic{ 1 groupCycAtom{ 6 0 } }\n", -1, ""},
      // A damaged size fails where the records run out, without reserving room for it.
      {"groupCyclic{ 40602060106010601 groupCycAtom{ 6 0 1 } }\n", -1, ""},
      {"groupCyclic{ 2147483647 }\n", -1, ""},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.text);
    groupCyclic r;
    ASSERT_EQ(r.read(in), c.result) << c.text;
    if (c.result == 0) {
      EXPECT_EQ(r.key(), c.key) << c.text;
      EXPECT_EQ(static_cast<int>(r.atoms.size()), r.ringSize);
    }
  }
}

TEST(GroupRecords, CanonicalRingOrder) {
  // Cyclohexane.
  groupCyclic hexane = ringOf({{6, 1}, {6, 1}, {6, 1}, {6, 1}, {6, 1}, {6, 1}});
  hexane.canonicalize();
  EXPECT_EQ(hexane.key(), "006" + std::string("0601") + "0601060106010601" "0601");
  EXPECT_EQ(hexane.key().size(), 27u);
  // Cyclohexene starts on its double bond and crosses it first.
  groupCyclic hexene = ringOf({{6, 1}, {6, 1}, {6, 2}, {6, 1}, {6, 1}, {6, 1}});
  hexene.canonicalize();
  EXPECT_EQ(hexene.key(), "006" "0602" "0601" "0601" "0601" "0601" "0601");
  // Oxolane starts at its oxygen.
  groupCyclic oxolane = ringOf({{6, 1}, {6, 1}, {8, 1}, {6, 1}, {6, 1}});
  oxolane.canonicalize();
  EXPECT_EQ(oxolane.key(), "005" "0801" "0601" "0601" "0601" "0601");

  // 2,3-dihydrofuran: every rotation and reflection gives one key.
  std::vector<std::pair<int, int>> dhf = {{8, 1}, {6, 1}, {6, 1}, {6, 2}, {6, 1}};
  groupCyclic ref = ringOf(dhf);
  ref.canonicalize();
  EXPECT_EQ(ref.key(), "005" "0801" "0602" "0601" "0601" "0601");
  const int n = static_cast<int>(dhf.size());
  for (int rot = 0; rot < n; ++rot)
    for (bool mirror : {false, true}) {
      std::vector<std::pair<int, int>> atoms;
      for (int t = 0; t < n; ++t) {
        if (!mirror) {
          atoms.push_back(dhf[(rot + t) % n]);
        } else {
          int i = ((rot - t) % n + n) % n;
          atoms.push_back({dhf[i].first, dhf[(i - 1 + n) % n].second});
        }
      }
      groupCyclic r = ringOf(atoms);
      r.canonicalize();
      EXPECT_EQ(r.key(), ref.key()) << rot << mirror;
    }

  groupCyclic empty;
  empty.canonicalize();
  EXPECT_EQ(empty.key(), "000");
}
