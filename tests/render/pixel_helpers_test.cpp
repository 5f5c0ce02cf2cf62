// The comparison every pixel test goes through: it must fail on any
// difference, else those tests cannot fail, and name exactly the pixels
// that differ.

#include "render/pixel_helpers.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

TEST(Same_Pixels, PassesOnlyOnEqualSets) {
  const Pixel_Set block = Block(10, 20, 5, 9);
  EXPECT_TRUE(Same_Pixels("e", "g", block, block));
  EXPECT_TRUE(Same_Pixels("e", "g", No_Pixels, No_Pixels));
  EXPECT_FALSE(Same_Pixels("e", "g", block, Minus(block, {{20, 9}})));
  EXPECT_FALSE(Same_Pixels("e", "g", block, Union({block, {{0, 0}}})));
  EXPECT_FALSE(Same_Pixels("e", "g", No_Pixels, {{0, 0}}));
  EXPECT_FALSE(Same_Pixels("e", "g", block, Shifted(block, 1, 0)));
}

// A picture whose last column is lost and which has one stray pixel: the
// message names the column as one run and the stray pixel, and nothing else.
TEST(Same_Pixels, NamesTheMissingAndTheExtraPixels) {
  const Pixel_Set expected = Block(0, 627, 0, 177);
  const Pixel_Set got = Union({Block(0, 626, 0, 177), {{628, 3}}});
  const std::string message = Same_Pixels("expected", "got", expected, got).message();
  EXPECT_EQ(message,
            "got (111607 pixels) differs from expected (111784 pixels).\n"
            "  missing, expected but not got: 178 pixels, by columns: (627, 0..177)\n"
            "  extra, got but not expected: 1 pixel, by rows: (628, 3)");
}

TEST(Same_Pixels, ListsRowsAsRunsWhenTheyAreFewer) {
  const std::string message = Same_Pixels("e", "g", Block(10, 20, 5, 6), Block(10, 20, 6, 6)).message();
  EXPECT_NE(message.find("missing, expected but not got: 11 pixels, by rows: (10..20, 5)\n"), std::string::npos)
      << message;
}

// Every other pixel of a row: no two join, so the runs are single pixels;
// past the limit the rest is counted.
TEST(Same_Pixels, CountsWhatLiesBeyondTheListedRuns) {
  Pixel_Set scattered;
  for (int i = 0; i < static_cast<int>(Most_Runs_Listed) + 5; ++i) scattered.insert({2 * i, 7});
  const std::string message = Same_Pixels("e", "g", scattered, No_Pixels).message();
  const int last_listed = 2 * (static_cast<int>(Most_Runs_Listed) - 1);
  std::ostringstream end, first_left_out;
  end << " (" << last_listed << ", 7) ... and 5 more runs holding 5 pixels\n";
  first_left_out << "(" << last_listed + 2 << ", 7)";
  EXPECT_NE(message.find(end.str()), std::string::npos) << message;
  EXPECT_EQ(message.find(first_left_out.str()), std::string::npos) << message;
}

TEST(Holds_Pixels, PassesWhenEveryRequiredPixelIsThereAndNamesTheOnesThatAreNot) {
  const Pixel_Set dot = Block(4, 6, 4, 6);
  EXPECT_TRUE(Holds_Pixels("r", "g", dot, Block(0, 10, 0, 10)));
  EXPECT_TRUE(Holds_Pixels("r", "g", No_Pixels, No_Pixels));
  const ::testing::AssertionResult result = Holds_Pixels("dot", "black", dot, Minus(Block(0, 10, 0, 10), {{6, 6}}));
  EXPECT_FALSE(result);
  EXPECT_EQ(std::string(result.message()), "black lacks pixels of dot.\n  missing: 1 pixel, by rows: (6, 6)");
}

}  // namespace
