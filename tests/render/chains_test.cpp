/*
 * Draws active low-pass and high-pass filter chains and checks them two ways: by probing black
 * pixels, junction dots and ground bars on the surface, and by comparing the label texts and
 * positions that the painter recorded. Drawn_Chain sets the pen, the brush and the section count,
 * then draws the chain once from (10, 55). Each test then reads either the surface pixels or the
 * painter's calls. A parameterised test checks the bounding box of the painted pixels for both
 * kinds at orders 2 to 6. A last test passes a section count of zero.
 */
#include "render/active_chains.h"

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

// Orders 2–3 give one section, 4–5 give two and 6 gives three. For example, order 5 gives 2, which
// matches the "[2]" and "[1]" texts in NumbersCountDownToOne.
int Sections_Of(int order) { return order <= 3 ? 1 : (order <= 5 ? 2 : 3); }

// A chain as the driver draws it from (10, 55) with a black pen; labels
// leave no pixels.
struct Drawn_Chain {
  Surface surface;
  Recording_Painter painter;
  DesignState state;

  Drawn_Chain(char kind, int order) {
    // The painter must be attached before drawing so that the label calls are recorded; labels
    // leave no pixels, so the painter is the only way to check them.
    surface.Set_Text_Painter(&painter);
    surface.Pen.Color = Colour_Black;
    surface.Brush.Color = Colour_White;
    state.Filter_Kind = kind;
    state.Order = order;
    state.Sections = Sections_Of(order);
    // Any kind other than Kind_Low_Pass takes the high-pass drawing path, including the 'H' cases
    // of the extent table.
    if (kind == Kind_Low_Pass) {
      Draw_Active_LP(surface, state, state.Sections, order, 10, 55);
    } else {
      Draw_Active_HP(surface, state, state.Sections, order, 10, 55);
    }
  }

  bool Black(int x, int y) const { return surface.Pixel(x, y) == Colour_Black; }

  // Texts come back in draw order, so comparing whole vectors also checks the order in which the
  // labels were drawn.
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const Text_Call& call : painter.calls) out.push_back(call.text);
    return out;
  }
};

TEST(Active_Chain, LowPassOrder2) {
  const Drawn_Chain chain(Kind_Low_Pass, 2);
  // Each probe pairs a pixel with whether it must be black. The false entries pin the ends of the
  // wires: the output stub runs from 170 to 190, so 189 is painted and 190 is not.
  struct {
    int x, y;
    bool black;
    const char* what;
  } const probes[] = {
      {10, 55, true, "input stub / R2 lead"},
      {9, 55, false, "nothing before the input"},
      {20, 50, true, "R2 box corner"},
      {60, 5, true, "feedback wire start, C2 top"},
      {60, 25, false, "C2 gap"},
      {60, 44, true, "C2 lower lead"},
      {60, 50, true, "wire from C2 down to the rail"},
      {110, 94, true, "C1 lower lead"},
      {124, 55, true, "op-amp input lead"},
      {125, 35, true, "op-amp input side top"},
      {169, 5, true, "feedback wire end - 1"},
      {170, 5, true, "feedback down-wire start"},
      {170, 54, true, "feedback down-wire end - 1"},
      {189, 55, true, "output stub end - 1"},
      {190, 55, false, "output stub end point"},
      {171, 5, false, "nothing right of the feedback corner"},
  };
  for (const auto& p : probes) EXPECT_EQ(chain.Black(p.x, p.y), p.black) << p.what << " (" << p.x << ", " << p.y << ")";
  Expect_Dot(chain.surface, 60, 55);
  Expect_Dot(chain.surface, 110, 55);
  Expect_Dot(chain.surface, 170, 55);
  Expect_Ground(chain.surface, 110, 95);
  // R_Horiz label (x + 18, y + 5); C_Vert (x - 17, y + 25); op-amp "+A" at
  // (x + 17, y - 8) and its number at (x + 10, y - 45).
  EXPECT_THAT(chain.painter.calls, ElementsAreArray(std::vector<Text_Call>{{28, 60, "R2"},
                                                                           {43, 30, "C2"},
                                                                           {78, 60, "R1"},
                                                                           {93, 80, "C1"},
                                                                           {127, 47, "+A"},
                                                                           {120, 10, "[1]"}}));
  // After drawing, the state holds the point (170, 55) at the foot of the feedback down-wire, not
  // the stub's end at 190.
  EXPECT_EQ(chain.state.Draw_X, 170);
  EXPECT_EQ(chain.state.Draw_Y, 55);
}

TEST(Active_Chain, HighPassOrder3StartsWithTheFirstOrderSection) {
  const Drawn_Chain chain(Kind_High_Pass, 3);
  Expect_Dot(chain.surface, 60, 55);
  Expect_Ground(chain.surface, 60, 105);  // R3 from (60, 55) down to 105
  EXPECT_TRUE(chain.Black(60, 104));
  // Op-amp section from 60: R2 hangs from the feedback wire at 110 straight
  // onto the rail, no extra wire needed; R1 to ground at 160.
  EXPECT_TRUE(chain.Black(110, 5));
  EXPECT_TRUE(chain.Black(110, 54));
  Expect_Ground(chain.surface, 160, 105);
  Expect_Dot(chain.surface, 220, 55);
  EXPECT_TRUE(chain.Black(239, 55));
  EXPECT_FALSE(chain.Black(240, 55));
  // At order 3 the high-pass chain begins with C3 and R3 of the first-order section and only then
  // reaches the op-amp section.
  EXPECT_EQ(chain.Texts(), (std::vector<std::string>{"C3", "R3", "C2", "R2", "C1", "R1", "+A", "[1]"}));
  // C_Horiz label (x + 18, y - 20), R_Vert (x - 22, y + 10).
  EXPECT_EQ(chain.painter.calls[0], (Text_Call{28, 35, "C3"}));
  EXPECT_EQ(chain.painter.calls[1], (Text_Call{38, 65, "R3"}));
  EXPECT_EQ(chain.painter.calls[3], (Text_Call{88, 15, "R2"}));
}

TEST(Active_Chain, NumbersCountDownToOne) {
  EXPECT_EQ(Drawn_Chain(Kind_Low_Pass, 5).Texts(),
            (std::vector<std::string>{"R5", "C5", "R4", "C4", "R3", "C3", "+A", "[2]", "R2", "C2", "R1", "C1", "+A",
                                      "[1]"}));
  EXPECT_EQ(Drawn_Chain(Kind_High_Pass, 4).Texts(),
            (std::vector<std::string>{"C4", "R4", "C3", "R3", "+A", "[2]", "C2", "R2", "C1", "R1", "+A", "[1]"}));

  // Order 6: [3], [2], [1] above op-amps whose inputs lie at 110, 270, 430.
  const Drawn_Chain six(Kind_Low_Pass, 6);
  std::vector<Text_Call> numbers;
  // Section numbers are the only texts that start with '['. Their x steps by 160, one op-amp
  // section each.
  for (const Text_Call& call : six.painter.calls)
    if (call.text.front() == '[') numbers.push_back(call);
  EXPECT_THAT(numbers, ElementsAreArray(std::vector<Text_Call>{{120, 10, "[3]"}, {280, 10, "[2]"}, {440, 10, "[1]"}}));
  EXPECT_EQ(six.Texts().front(), "R6");
}

struct Extent_Case {
  char kind;
  int order;
  int right;   // last painted column: the output stub's end point - 1
  int bottom;  // one row below the ground bars' centre
};

std::string Name_Of(const Extent_Case& c) {
  return test_names::Join({test_names::Kind_Word(c.kind), test_names::Order_Word(c.order)});
}

void PrintTo(const Extent_Case& c, std::ostream* os) { *os << Name_Of(c); }

class Chain_Extent_Test : public ::testing::TestWithParam<Extent_Case> {};

TEST_P(Chain_Extent_Test, SpansFromTheFeedbackWireToTheGrounds) {
  const Extent_Case& c = GetParam();
  const Drawn_Chain chain(c.kind, c.order);
  const Pixel_Set painted = Painted(chain.surface);
  ASSERT_FALSE(painted.empty());
  // The starting extremes lie outside every painted pixel at these orders, so the first pixel
  // replaces all four of them.
  int left = 1000, right = 0, top = 1000, bottom = 0;
  for (const auto& [x, y] : painted) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  EXPECT_EQ(left, 10);
  EXPECT_EQ(right, c.right);
  // The smallest painted row is 5, which is 55 − 50; the feedback wires are drawn at that height.
  EXPECT_EQ(top, 5);  // feedback wires at y - 50
  EXPECT_EQ(bottom, c.bottom);
}

// End of the output stub: 10 + 50 (first-order section, orders 3, 5) +
// 160 per op-amp section + 20 = 190, 240, 350, 400, 510; grounds at y + 40
// (low-pass) and y + 50 (high-pass).
// clang-format off
INSTANTIATE_TEST_SUITE_P(Orders, Chain_Extent_Test, ::testing::Values(
    Extent_Case{'D', 2, 189, 96}, Extent_Case{'H', 2, 189, 106},
    Extent_Case{'D', 3, 239, 96}, Extent_Case{'H', 3, 239, 106},
    Extent_Case{'D', 4, 349, 96}, Extent_Case{'H', 4, 349, 106},
    Extent_Case{'D', 5, 399, 96}, Extent_Case{'H', 5, 399, 106},
    Extent_Case{'D', 6, 509, 96}, Extent_Case{'H', 6, 509, 106}),
    test_names::By_Name_Of{});
// clang-format on

TEST(Active_Chain, ASectionCountBelowOneStillDrawsOneSection) {
  Surface surface;
  Recording_Painter painter;
  surface.Set_Text_Painter(&painter);
  DesignState state;
  state.Order = 2;
  state.Sections = 1;
  // The section count passed is 0, yet the end point and the output stub match the one-section
  // order-2 chain.
  Draw_Active_LP(surface, state, 0, 2, 10, 55);
  EXPECT_EQ(state.Draw_X, 170);
  EXPECT_TRUE(surface.Pixel(189, 55) == Colour_Black);
}

}  // namespace
