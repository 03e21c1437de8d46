#include "mechwrite/reaction_writer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <tuple>

#include "mechwrite/reaction_parser.h"

namespace {

struct written {
  std::string mechanism;
  std::string console;
  std::string rateLog;
};

written writeReaction(const mechReaction& r) {
  std::ostringstream mech;
  std::ostringstream log;
  testing::internal::CaptureStdout();
  r.write(mech, rateTemperatures);
  std::string console = testing::internal::GetCapturedStdout();
  testing::internal::CaptureStdout();
  r.writeRateTable(log, rateTemperatures);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // the table never reaches the console
  return {mech.str(), console, log.str()};
}

mechReaction sample(int reversible) {
  mechReaction r;
  r.reactants = {"C3H8", "OH"};
  r.products = {"NC3H7", "H2O"};
  r.isReversible = reversible;
  r.forwardRate.A = 1.05e6;
  r.forwardRate.n = 2.4;
  r.forwardRate.E = -290;
  r.reverseRate.A = 1752.3;
  r.reverseRate.n = 2.9036;
  r.reverseRate.E = 16978.74;
  r.delH = -17.77;
  r.delS = 5.4;
  r.kf.fill(1e12);
  r.kr.fill(2e10);
  r.Kc.fill(50);
  return r;
}

}  // namespace

TEST(ReactionWriter, OneWayReaction) {
  written w = writeReaction(sample(0));
  EXPECT_EQ(w.mechanism,
            " C3H8+OH=>NC3H7+H2O                               1.050e+06   2.400    -290.0\n");
  const std::string console =
      " C3H8+OH=>NC3H7+H2O                                -17.770     5.400\n";
  EXPECT_EQ(w.console, console);
  std::string log = console +
      "---------- rate calculations ----------\n"
      " rev /  1.752e+03   2.904   16978.7 /\n"
      "  T/K        kf         kr         Kc \n";
  for (const char* t : {"  300", "  400", "  500", "  600", "  800", " 1000", " 1500", " 2000",
                        " 2500", " 3000", " 3500", " 4000", " 5000"})
    log += std::string(t) + "  1.000e+12\n";
  log += "---------------------------------------\n";
  EXPECT_EQ(w.rateLog, log);
}

TEST(ReactionWriter, ReversibleReactionGetsItsReverseRate) {
  written w = writeReaction(sample(1));
  EXPECT_EQ(w.mechanism,
            " C3H8+OH=NC3H7+H2O                                1.050e+06   2.400    -290.0\n"
            "                                           rev /  1.752e+03   2.904   16978.7 /\n");
  EXPECT_NE(w.rateLog.find("\n  300  1.000e+12  2.000e+10  5.000e+01\n"), std::string::npos);
}

TEST(ReactionWriter, FallOffReactionAndLongEquation) {
  mechReaction r = sample(1);
  r.reactants = {"C2H5", "O2"};
  r.products = {"C2H5OO"};
  r.forwardRate.fallOff = 1;
  r.forwardRate.lowA = 10;
  r.forwardRate.lowN = -6.50807;
  r.forwardRate.lowE = 595.286;
  r.forwardRate.troeAlpha = 0.32;
  r.forwardRate.troeT3 = 50;
  r.forwardRate.troeT1 = 50000;
  r.forwardRate.troeT2 = 10000;
  written w = writeReaction(r);
  EXPECT_EQ(w.mechanism,
            " C2H5+O2(+M)=C2H5OO(+M)                           1.050e+06   2.400    -290.0\n"
            "                                           low /  1.000e+01  -6.508     595.3 /\n"
            "                      troe / 0.3200 50.0 50000.0  1.000e+04 /\n");
  EXPECT_EQ(formatTroe(r.forwardRate), " 0.3200 50.0 50000.0  1.000e+04");

  r = sample(0);
  r.reactants = {"C10H21OO-LONGNAME1", "C10H21OO-LONGNAME2"};
  r.products = {"C10H21O-LONGNAME1", "C10H21O-LONGNAME2", "O2"};
  w = writeReaction(r);
  EXPECT_EQ(w.mechanism,
            " C10H21OO-LONGNAME1+C10H21OO-LONGNAME2=>C10H21O-LONGNAME1+C10H21O-LONGNAME2+O2"
            "  1.050e+06   2.400    -290.0\n");
}

TEST(ReactionWriter, CommentNamesTheRateLabelAndPathCount) {
  // The columns of the line stay; the label and the multiplier follow as a comment.
  for (auto [label, paths, comment] :
       {std::tuple<const char*, const char*, const char*>{"Habs/by-OH/s", "4", " ! Habs/by-OH/s x4"},
        {"[Beta/CC]+0.5[Beta/CO]", "0.3", " ! [Beta/CC]+0.5[Beta/CO] x0.3"},
        {"", "", ""}}) {
    mechReaction r = sample(1);
    r.rateLabel = label;
    r.pathText = paths;
    written w = writeReaction(r);
    EXPECT_EQ(w.mechanism,
              " C3H8+OH=NC3H7+H2O                                1.050e+06   2.400    -290.0" +
                  std::string(comment) +
                  "\n                                           rev /  1.752e+03   2.904   16978.7 /\n");
  }
}
