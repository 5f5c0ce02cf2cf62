/*
 * Draws each passive ladder (low-pass, high-pass, band-pass and band-stop, in Pi and T layouts)
 * onto a white surface and checks the result pixel by pixel, along with the texts the painter
 * records. Drawn_Ladder builds a DesignState and calls the drawing function for the kind, each
 * with its own start point. Single-pixel probes, the dot and ground checks, and the recorded label
 * calls then pin down wires, element leads, gaps, junctions and label places. Two parametrized
 * suites check the order-9 extent of each kind and layout, and which band-stop upper-line joints
 * get a dot at each order.
 */
#include "render/passive_ladders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "render/circuit_marks.h"
#include "render/pixel_helpers.h"
#include "render/recording_painter.h"
#include "test_names.h"

namespace {

using ::testing::ElementsAreArray;

// A ladder drawn as the driver draws it: black pen, white brush, on white.
// The painter has no marker, so labels leave no pixels.
struct Drawn_Ladder {
  // Starts white, so Painted() reports only what the ladder draws.
  Surface surface;
  Recording_Painter painter;

  // The painter is attached before drawing so that every label call is recorded. Low-pass and
  // high-pass start at (10, 30), band-pass at (10, 20) and band-stop at (10, 38); any kind the
  // switch does not name falls to the band-stop branch.
  Drawn_Ladder(char kind, char layout, int order) {
    surface.Set_Text_Painter(&painter);
    surface.Pen.Color = Colour_Black;
    surface.Brush.Color = Colour_White;
    DesignState state;
    state.Filter_Kind = kind;
    state.Layout = layout;
    state.Order = order;
    switch (kind) {
      case Kind_Low_Pass: Draw_Passive_LP(surface, state, 10, 30); break;
      case Kind_High_Pass: Draw_Passive_HP(surface, state, 10, 30); break;
      case Kind_Band_Pass: Draw_Passive_BP(surface, state, 10, 20); break;
      default: Draw_Passive_BS(surface, state, 10, 38); break;
    }
  }

  // Exact match with black only, so a probe expecting false also passes on any non-black colour.
  bool Black(int x, int y) const { return surface.Pixel(x, y) == Colour_Black; }
};

// A probe: the pixel and whether the ladder paints it black.
struct Probe {
  int x;
  int y;
  bool black;
  const char* what;
};

// Uses EXPECT rather than ASSERT so every failing probe reports, each tagged with its description
// and coordinates.
void Expect_Probes(const Drawn_Ladder& ladder, const std::vector<Probe>& probes) {
  for (const Probe& p : probes) {
    EXPECT_EQ(ladder.Black(p.x, p.y), p.black) << p.what << " at (" << p.x << ", " << p.y << ")";
  }
}

// Shunt C1 at node 50, series L2 from about 60 to 100, a wire on to shunt C3 at node 110, then the
// output wire, whose end point at 140 stays white. Label example: C1 at (50, 30) gives (50 - 17,
// 30 + 25) = (33, 55), and L2 starting at x = 50 gives (68, 10).
TEST(Passive_Ladder, PiLowPassOrder3) {
  const Drawn_Ladder ladder(Kind_Low_Pass, Layout_Pi, 3);
  Expect_Probes(ladder, {
                            {10, 30, true, "input wire start"},
                            {49, 30, true, "input wire end - 1"},
                            {50, 44, true, "C1 upper lead"},
                            {50, 50, false, "C1 gap between plates"},
                            {43, 45, true, "C1 first plate left"},
                            {56, 52, true, "C1 second plate right"},
                            {50, 79, true, "wire to ground"},
                            {59, 30, true, "L2 input lead"},
                            {99, 30, true, "L2 output lead"},
                            {109, 30, true, "wire after L2"},
                            {139, 30, true, "output wire end - 1"},
                            {140, 30, false, "output wire end point"},
                            {110, 79, true, "C3 wire to ground"},
                        });
  // Both shunt nodes carry junction dots, and each capacitor's wire ends in a ground at y = 80.
  Expect_Dot(ladder.surface, 50, 30);
  Expect_Dot(ladder.surface, 110, 30);
  Expect_Ground(ladder.surface, 50, 80);
  Expect_Ground(ladder.surface, 110, 80);
  // Labels: C beside its second plate (x - 17, y + 25), L above (x + 18, y - 20).
  EXPECT_THAT(ladder.painter.calls, ElementsAreArray(std::vector<Text_Call>{
                                        {33, 55, "C1"}, {68, 10, "L2"}, {93, 55, "C3"}}));
}

// At order 2 the drawing stops after the wire that follows L2: no C3, no output wire and no dot at
// 110.
TEST(Passive_Ladder, PiLowPassOrder2EndsWithTheWireAfterL2) {
  const Drawn_Ladder ladder(Kind_Low_Pass, Layout_Pi, 2);
  Expect_Probes(ladder, {
                            {109, 30, true, "wire after L2"},
                            {110, 30, false, "no output dot or wire"},
                            {110, 28, false, "no output dot"},
                            {110, 32, false, "no output dot"},
                        });
  const Pixel_Set painted = Painted(ladder.surface);
  // Pixel_Set orders its pairs by x first, so the largest element's first member is the rightmost
  // painted column, here 109.
  EXPECT_EQ(std::max_element(painted.begin(), painted.end())->first, 109);
}

// T high-pass: input wire 10..20, series C1 from 20 to about 70, node 80 with shunt L2 down to a
// ground at 90, then the output wire to 110. Label example: C1 at x = 20 gives (38, 10); the
// vertical L2 at (80, 30) gives (80 - 17, 30 + 20) = (63, 50).
TEST(Passive_Ladder, THighPassOrder2) {
  const Drawn_Ladder ladder(Kind_High_Pass, Layout_T, 2);
  Expect_Probes(ladder, {
                            {10, 30, true, "input wire"},
                            {19, 30, true, "input wire end - 1"},
                            {39, 30, true, "C1 input lead"},
                            {45, 30, false, "C1 gap"},
                            {69, 30, true, "C1 output lead"},
                            {79, 30, true, "wire after C1"},
                            {109, 30, true, "output wire end - 1"},
                            {110, 30, false, "output wire end point"},
                            {80, 39, true, "L2 upper lead"},
                            {80, 79, true, "L2 lower lead"},
                            {80, 89, true, "wire to ground"},
                        });
  Expect_Dot(ladder.surface, 80, 30);
  Expect_Ground(ladder.surface, 80, 90);
  EXPECT_THAT(ladder.painter.calls, ElementsAreArray(std::vector<Text_Call>{{38, 10, "C1"}, {63, 50, "L2"}}));
}

// Pi band-pass: node 50 drops to a crossbar at y = 50 running from 35 to 65. The parallel L1 hangs
// from 35 and C1 from 65, each down to a ground at 100. L1's label is (35 - 17, 50 + 20) = (18,
// 70). The series L2 and C2 labels sit at y = 20 - 20 = 0.
TEST(Passive_Ladder, PiBandPassOrder2) {
  const Drawn_Ladder ladder(Kind_Band_Pass, Layout_Pi, 2);
  Expect_Probes(ladder, {
                            {49, 20, true, "input wire end - 1"},
                            {50, 49, true, "wire down to the crossbar"},
                            {35, 50, true, "crossbar left end"},
                            {64, 50, true, "crossbar end - 1"},
                            {35, 59, true, "L1 upper lead"},
                            {35, 99, true, "L1 lower lead"},
                            {65, 54, true, "wire to C1"},
                            {65, 75, false, "C1 gap"},
                            {65, 99, true, "wire from C1 to ground"},
                            {139, 20, true, "C2 output lead end - 1"},
                            {140, 20, false, "nothing after C2"},
                        });
  Expect_Dot(ladder.surface, 50, 20);
  Expect_Dot(ladder.surface, 50, 50);
  Expect_Ground(ladder.surface, 35, 100);
  Expect_Ground(ladder.surface, 65, 100);
  // L_Vert label (x - 17, y + 20), C_Vert (x - 17, y + 25), horizontal (x + 18, y - 20).
  EXPECT_THAT(ladder.painter.calls, ElementsAreArray(std::vector<Text_Call>{
                                        {18, 70, "L1"}, {48, 80, "C1"}, {68, 0, "L2"}, {108, 0, "C2"}}));
}

// T band-pass has no separate input wire: L1 begins right at x = 10, and column 9 stays white. The
// series labels sit at 10 + 18 and 50 + 18, both at y = 0.
TEST(Passive_Ladder, TBandPassOrder2) {
  const Drawn_Ladder ladder(Kind_Band_Pass, Layout_T, 2);
  Expect_Probes(ladder, {
                            {10, 20, true, "L1 input lead, no separate input wire"},
                            {9, 20, false, "nothing before L1"},
                            {129, 20, true, "output wire end - 1"},
                            {130, 20, false, "output wire end point"},
                        });
  Expect_Dot(ladder.surface, 90, 20);
  Expect_Dot(ladder.surface, 90, 50);
  Expect_Ground(ladder.surface, 75, 100);
  Expect_Ground(ladder.surface, 105, 100);
  EXPECT_EQ(ladder.painter.calls.front(), (Text_Call{28, 0, "L1"}));
  EXPECT_EQ(ladder.painter.calls[1], (Text_Call{68, 0, "C1"}));
}

// Band-stop draws two horizontal lines, an upper one at y = 18 for series branches and a lower one
// at y = 38. Joints at 20, 80 and 150 join them. Series labels lie 20 px above the upper line, so
// at y = -2, off the surface's top edge.
TEST(Passive_Ladder, TBandStopOrder3) {
  const Drawn_Ladder ladder(Kind_Band_Stop, Layout_T, 3);
  Expect_Probes(ladder, {
                            {19, 38, true, "input wire end - 1"},
                            {20, 18, true, "left joint, top"},
                            {20, 37, true, "left joint"},
                            {79, 18, true, "upper wire after L1"},
                            {80, 18, true, "joint at node 80, top"},
                            {89, 38, true, "lower wire after C1 reaches 10 px past the node"},
                            {80, 20, true, "joint at node 80"},
                            {80, 87, true, "L2 lower lead"},
                            {80, 116, true, "C2 lower lead"},
                            {89, 18, true, "upper wire to L3"},
                            {150, 18, true, "joint at node 150, top"},
                            {150, 37, true, "joint at node 150"},
                            {151, 18, false, "upper line ends at node 150"},
                            {150, 17, false, "no dot on the upper line at 150"},
                            {159, 38, true, "output stub end - 1"},
                            {160, 38, false, "output stub end point"},
                        });
  Expect_Dot(ladder.surface, 20, 38);
  Expect_Dot(ladder.surface, 80, 18);
  Expect_Dot(ladder.surface, 80, 38);
  Expect_Dot(ladder.surface, 150, 38);
  Expect_Ground(ladder.surface, 80, 118);
  // The series inductors' labels start 20 px above the upper line, at y = -2.
  EXPECT_EQ(ladder.painter.calls.front(), (Text_Call{38, -2, "L1"}));
  EXPECT_THAT(ladder.painter.calls, ::testing::Contains(Text_Call{108, -2, "L3"}));
}

// In Pi the upper line runs from node 50 to 120 with no dot at its end, and the lower wire runs on
// to 130, whose end point stays white.
TEST(Passive_Ladder, PiBandStopOrder2) {
  const Drawn_Ladder ladder(Kind_Band_Stop, Layout_Pi, 2);
  Expect_Probes(ladder, {
                            {59, 38, true, "input wire reaches where C2 begins"},
                            {50, 19, true, "wire up from node 50"},
                            {50, 18, true, "upper wire start"},
                            {120, 18, true, "joint at 120, top"},
                            {120, 17, false, "no dot on the upper line"},
                            {121, 18, false, "upper line ends at 120"},
                            {129, 38, true, "lower wire end - 1"},
                            {130, 38, false, "lower wire end point"},
                        });
  Expect_Dot(ladder.surface, 50, 38);
  Expect_Dot(ladder.surface, 120, 38);
  Expect_Ground(ladder.surface, 50, 118);
}

// One order-9 ladder and the bounding box of what it paints.
struct Extent_Case {
  char kind;
  char layout;
  int right;   // last painted column
  int bottom;  // last painted row: one below the ground bar's centre row
};

// Gives each instance its test name through test_names::By_Name_Of.
std::string Name_Of(const Extent_Case& c) {
  return test_names::Join({test_names::Kind_Word(c.kind), test_names::Layout_Word(c.layout)});
}

// Lets gtest print a parameter as its kind and layout rather than as raw bytes.
void PrintTo(const Extent_Case& c, std::ostream* os) { *os << Name_Of(c) << " of order 9"; }

class Ladder_Extent_Test : public ::testing::TestWithParam<Extent_Case> {};

// Any missing end wire or ground shows up as a wrong right or bottom edge.
TEST_P(Ladder_Extent_Test, Order9EndsOneColumnBeforeTheLastWiresEndPoint) {
  const Extent_Case& c = GetParam();
  const Drawn_Ladder ladder(c.kind, c.layout, 9);
  const Pixel_Set painted = Painted(ladder.surface);
  // Guards the scan: starting right and bottom at 0 would hide an empty drawing.
  ASSERT_FALSE(painted.empty());
  int right = 0;
  int bottom = 0;
  for (const auto& [x, y] : painted) {
    right = std::max(right, x);
    bottom = std::max(bottom, y);
  }
  EXPECT_EQ(right, c.right);
  EXPECT_EQ(bottom, c.bottom);
}

// The last wire ends at 320 (LP/HP), 410/420 (BP), 360/370 (BS): its end
// point is not painted. Grounds lie at y + 50, y + 60, y + 80 and y + 80;
// the 3-px bar reaches one row lower.
// Pi LP: 40 + 4·60 + 30 = 310 past x = 10; T LP: 70 + 4·60 = 310.
// Pi BP: 40 + 4·80 + 40 = 400; T BP: 80 + 3·80 + 90 = 410.
// Pi BS: 40 + 4·70 + 30 = 350; T BS: 70 + 3·70 + 80 = 360.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Order9, Ladder_Extent_Test, ::testing::Values(
    Extent_Case{'D', 'P', 319, 81},
    Extent_Case{'D', 'T', 319, 81},
    Extent_Case{'H', 'P', 319, 91},
    Extent_Case{'H', 'T', 319, 91},
    Extent_Case{'P', 'P', 409, 101},
    Extent_Case{'P', 'T', 419, 101},
    Extent_Case{'Z', 'P', 359, 119},
    Extent_Case{'Z', 'T', 369, 119}),
    test_names::By_Name_Of{});
// clang-format on

TEST(Passive_Ladder, ElementNumbersRunAlongTheLadder) {
  // Pi low-pass: C1, L2, C3, ...; T: L1, C2, ...; band ladders: Li and Ci.
  auto texts = [](const Drawn_Ladder& ladder) {
    // Collects only the texts of the recorded label calls, in drawing order, ignoring where they
    // were drawn.
    std::vector<std::string> out;
    for (const Text_Call& call : ladder.painter.calls) out.push_back(call.text);
    return out;
  };
  // Pi low-pass alternates and starts with a capacitor, numbering the elements consecutively.
  EXPECT_EQ(texts(Drawn_Ladder(Kind_Low_Pass, Layout_Pi, 5)),
            (std::vector<std::string>{"C1", "L2", "C3", "L4", "C5"}));
  EXPECT_EQ(texts(Drawn_Ladder(Kind_Low_Pass, Layout_T, 4)), (std::vector<std::string>{"L1", "C2", "L3", "C4"}));
  // High-pass in Pi starts with an inductor.
  EXPECT_EQ(texts(Drawn_Ladder(Kind_High_Pass, Layout_Pi, 3)), (std::vector<std::string>{"L1", "C2", "L3"}));
  // Band-stop gives each branch one L and one C with the same number, so order 3 yields six
  // labels.
  EXPECT_EQ(texts(Drawn_Ladder(Kind_Band_Stop, Layout_Pi, 3)),
            (std::vector<std::string>{"L1", "C1", "L2", "C2", "L3", "C3"}));
}

// A band-stop upper-line joint gets a dot only where another series branch continues past it.
TEST(Passive_Ladder, BandStopDotsTheUpperLineOnlyWhereItGoesOn) {
  {
    // T, order 4: series branches 1 and 3; the upper line goes on past node
    // 80 (to branch 3) but not past node 150, where branch 4 is the last.
    const Drawn_Ladder ladder(Kind_Band_Stop, Layout_T, 4);
    // At T order 4, node 80 ends series branch 1 and branch 3 follows, so it is dotted.
    Expect_Dot(ladder.surface, 80, 18);
    // A radius-2 dot at (150, 18) would paint row 16, so a white (150, 16) means the joint is
    // bare.
    EXPECT_FALSE(ladder.Black(150, 16));
    Expect_Dot(ladder.surface, 150, 38);
    Expect_Ground(ladder.surface, 150, 118);
    // Node 150 still closes the lower line, which runs on to 180; the end point itself stays
    // white.
    EXPECT_TRUE(ladder.Black(179, 38));  // final output wire (150, 38)-(180, 38)
    EXPECT_FALSE(ladder.Black(180, 38));
  }
  {
    // Pi, order 5: nodes 50, 120, 190; series 2 leads on to series 4, and
    // series 4 only to the last branch.
    const Drawn_Ladder ladder(Kind_Band_Stop, Layout_Pi, 5);
    // Pi nodes are 50, 120 and 190; only 120 leads to another series branch. Node 50 starts the
    // upper line, so it has no dot either.
    Expect_Dot(ladder.surface, 120, 18);
    EXPECT_FALSE(ladder.Black(190, 16));
    EXPECT_FALSE(ladder.Black(50, 16));
    Expect_Dot(ladder.surface, 190, 38);
    Expect_Ground(ladder.surface, 190, 118);
  }
}


// Band-stop layout and order, with the upper-line joints expected to carry a dot.
struct Upper_Dot_Case {
  char layout;
  int order;
  std::vector<int> dotted;  // nodes whose upper-line joint carries a dot
};

// Names each instance by layout and order.
std::string Name_Of(const Upper_Dot_Case& c) {
  return test_names::Join({test_names::Layout_Word(c.layout), test_names::Order_Word(c.order)});
}

// Prints the case with its dotted nodes, so a failure shows the expected dot set.
void PrintTo(const Upper_Dot_Case& c, std::ostream* os) {
  *os << "BandStop_" << Name_Of(c) << ", dots at";
  for (int node : c.dotted) *os << " " << node;
}

class Band_Stop_Upper_Dots : public ::testing::TestWithParam<Upper_Dot_Case> {};

// A series branch ends at a node on the upper line (y = 18); the joint gets a
// dot only when a further series branch follows, that is when the branch j
// ending there has j + 1 < N. Series ends: Pi 120, 190, 260, 330 (branches
// 2, 4, 6, 8); T 80, 150, 220, 290, 360 (branches 1, 3, 5, 7, 9). A dot of
// radius 2 paints (X, 16); a bare joint leaves it white.
TEST_P(Band_Stop_Upper_Dots, DotsOnlyWhereTheUpperLineGoesOn) {
  // Example, Pi order 5: the series branches are 2 and 4, ending at 120 and 190, and branch 6
  // exceeds the order, so the loop stops. At 120, 2 + 1 < 5 gives a dot; at 190, 4 + 1 = 5 does
  // not.
  const Upper_Dot_Case& c = GetParam();
  const Drawn_Ladder ladder(Kind_Band_Stop, c.layout, c.order);
  const std::vector<int> ends = c.layout == Layout_Pi ? std::vector<int>{120, 190, 260, 330}
                                                      : std::vector<int>{80, 150, 220, 290, 360};
  // Pi's first series branch is number 2, T's is number 1, and each following series branch is two
  // numbers on.
  const int first_series = c.layout == Layout_Pi ? 2 : 1;
  for (std::size_t s = 0; s < ends.size(); ++s) {
    const int branch = first_series + 2 * static_cast<int>(s);
    // Branches past the order are not drawn, and neither is any later one.
    if (branch > c.order) break;
    const bool dotted = std::find(c.dotted.begin(), c.dotted.end(), ends[s]) != c.dotted.end();
    EXPECT_EQ(ladder.Black(ends[s], 16), dotted) << c.layout << c.order << " node " << ends[s];
    // Row 18 must be black at every series end whether or not it is dotted, so a missing joint
    // does not pass as a bare one.
    EXPECT_TRUE(ladder.Black(ends[s], 18)) << c.layout << c.order << " joint " << ends[s];
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Orders, Band_Stop_Upper_Dots, ::testing::Values(
    Upper_Dot_Case{'P', 2, {}},            Upper_Dot_Case{'T', 2, {}},
    Upper_Dot_Case{'P', 3, {}},            Upper_Dot_Case{'T', 3, {80}},
    Upper_Dot_Case{'P', 4, {120}},         Upper_Dot_Case{'T', 4, {80}},
    Upper_Dot_Case{'P', 5, {120}},         Upper_Dot_Case{'T', 5, {80, 150}},
    Upper_Dot_Case{'P', 6, {120, 190}},    Upper_Dot_Case{'T', 6, {80, 150}},
    Upper_Dot_Case{'P', 7, {120, 190}},    Upper_Dot_Case{'T', 7, {80, 150, 220}},
    Upper_Dot_Case{'P', 8, {120, 190, 260}}, Upper_Dot_Case{'T', 8, {80, 150, 220}},
    Upper_Dot_Case{'P', 9, {120, 190, 260}}, Upper_Dot_Case{'T', 9, {80, 150, 220, 290}}),
    test_names::By_Name_Of{});
// clang-format on

}  // namespace
