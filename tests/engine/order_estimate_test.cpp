#include "engine/order_estimate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine_test_support.h"
#include "test_names.h"

namespace {

using engine_test::Checked_State;
using test_names::Approx_Word;
using test_names::Exact;
using test_names::Kind_Word;

TEST(Estimate_Order, DefaultSchemeLeavesPowerRatiosAndNormalisation) {
  DesignState state = Checked_State(Kind_Low_Pass, Approx_Chebyshev, 1, 20, 1, 2);
  const Order_Estimate estimate = Estimate_Order(state, Approx_Chebyshev, Kind_Low_Pass);
  // K = 0.2302585093 lies 6e-13 above ln(10)/10: exp(20 K) = 100·e^(1.2e-11)
  // = 100.0000000012; exp(K) = 1.2589254118.
  EXPECT_NEAR(state.B_Min, 100.0000000012, 5e-11);
  EXPECT_NEAR(state.B_Max, 1.2589254118, 5e-11);
  // T = 99.0000000012 / 0.2589254118.
  EXPECT_NEAR((state.B_Min - 1) / (state.B_Max - 1), 382.3494933, 5e-8);
  EXPECT_EQ(state.Sel_Ratio, 2);
  EXPECT_EQ(state.F_Ref, 1000);
  EXPECT_EQ(estimate.Fault, Estimate_Fault::None);
  EXPECT_EQ(estimate.Order, 3);
}

struct Estimate_Case {
  const char* name;
  char kind;
  char approx;
  double amax, amin;
  double f1, f2, f3, f4;  // kHz as typed
  int order;
  double sel_ratio;
  double f_ref;
};

void PrintTo(const Estimate_Case& c, std::ostream* os) {
  *os << c.name << ": " << Kind_Word(c.kind) << " " << Approx_Word(c.approx) << ", -" << Exact(c.amax) << "/-"
      << Exact(c.amin) << " dB, " << Exact(c.f1) << " " << Exact(c.f2) << " " << Exact(c.f3) << " " << Exact(c.f4)
      << " kHz";
}

class Estimate_Table : public ::testing::TestWithParam<Estimate_Case> {};

TEST_P(Estimate_Table, GivesOrderAndSelectivity) {
  const Estimate_Case& c = GetParam();
  DesignState state = Checked_State(c.kind, c.approx, c.amax, c.amin, c.f1, c.f2, c.f3, c.f4);
  const Order_Estimate estimate = Estimate_Order(state, c.approx, c.kind);
  EXPECT_EQ(estimate.Fault, Estimate_Fault::None);
  EXPECT_EQ(estimate.Order, c.order);
  EXPECT_NEAR(state.Sel_Ratio, c.sel_ratio, 1e-12 * c.sel_ratio);
  EXPECT_NEAR(state.F_Ref, c.f_ref, 1e-9 * c.f_ref);
}

// T = 382.3494933 for -1/-20 dB.
// Low-pass/high-pass, Ωs = 2: Chebyshev arcosh(√T)/arcosh 2 = 3.66593/1.31696
// = 2.7836 -> 3; Butterworth ln T / 2 / ln 2 = 5.94634/2/0.693147 = 4.2894 -> 5.
// Band, Ωs = 2.5: 3.66593/1.56680 = 2.3397 -> 3; 5.94634/2/0.916291 = 3.2448 -> 4.
// 3.0103/20 dB, Ωs = 10, Butterworth: T = 99.0000000012/0.99999999 ≈ 99,
// ln 99 / 2 / ln 10 = 0.998 -> 1 -> raised to 2.
// The exact-integer rows: 3.0102999566320277 dB is a double whose power ratio
// rounds to exactly 2, 12.304489213750921 dB one whose ratio is exactly 17 and
// 18.129133566381675 dB exactly 65; with Ωs = 2 the Butterworth estimate is
// ln 16 / 2 / ln 2 = 2 and ln 64 / 2 / ln 2 = 3 exactly in double precision.
// An even integer stays (2.5 ties to 2), an odd one goes up (3.5 ties to 4).
// clang-format off
INSTANTIATE_TEST_SUITE_P(Schemes, Estimate_Table, ::testing::Values(
  Estimate_Case{"LowPassCheb",   Kind_Low_Pass,  Approx_Chebyshev,   1,      20, 1, 2,  3, 4, 3, 2,   1000},
  Estimate_Case{"LowPassButter", Kind_Low_Pass,  Approx_Butterworth, 1,      20, 1, 2,  3, 4, 5, 2,   1000},
  Estimate_Case{"HighPassCheb",  Kind_High_Pass, Approx_Chebyshev,   1,      20, 1, 2,  3, 4, 3, 2,   2000},
  Estimate_Case{"HighPassButter",Kind_High_Pass, Approx_Butterworth, 1,      20, 1, 2,  3, 4, 5, 2,   2000},
  Estimate_Case{"BandPassCheb",  Kind_Band_Pass, Approx_Chebyshev,   1,      20, 1, 2,  3, 4, 3, 2.5, 1500},
  Estimate_Case{"BandPassButter",Kind_Band_Pass, Approx_Butterworth, 1,      20, 1, 2,  3, 4, 4, 2.5, 1500},
  Estimate_Case{"BandStopCheb",  Kind_Band_Stop, Approx_Chebyshev,   1,      20, 1, 2,  3, 4, 3, 2.5, 1500},
  Estimate_Case{"BandStopButter",Kind_Band_Stop, Approx_Butterworth, 1,      20, 1, 2,  3, 4, 4, 2.5, 1500},
  Estimate_Case{"EstimateOfOne", Kind_Low_Pass,  Approx_Butterworth, 3.0103, 20, 1, 10, 3, 4, 2, 10,  1000},
  Estimate_Case{"EvenIntegerStays", Kind_Low_Pass, Approx_Butterworth,
                3.0102999566320277, 12.304489213750921, 1, 2, 3, 4, 2, 2, 1000},
  Estimate_Case{"OddIntegerGoesUp", Kind_Low_Pass, Approx_Butterworth,
                3.0102999566320277, 18.129133566381675, 1, 2, 3, 4, 4, 2, 1000}
), test_names::By_Name{});
// clang-format on

TEST(Estimate_Order, ExactIntegerRowsReallyHaveExactRatios) {
  // The premise of the two integer rows above.
  DesignState state = Checked_State(Kind_Low_Pass, Approx_Butterworth, 3.0102999566320277, 18.129133566381675, 1, 2);
  (void)Estimate_Order(state, Approx_Butterworth, Kind_Low_Pass);
  EXPECT_EQ(state.B_Max, 2.0);
  EXPECT_EQ(state.B_Min, 65.0);
  state = Checked_State(Kind_Low_Pass, Approx_Butterworth, 3.0102999566320277, 12.304489213750921, 1, 2);
  (void)Estimate_Order(state, Approx_Butterworth, Kind_Low_Pass);
  EXPECT_EQ(state.B_Min, 17.0);
}

TEST(Estimate_Order, BandSymmetryMovesTheLooserOuterEdge) {
  // 1, 2, 3, 4 kHz: f0² = 6e6, the mirror of f1 is 6000 > 4000, so f1 moves
  // up to the mirror of f4, 6e6/4000 = 1500; f4 stays.
  DesignState state = Checked_State(Kind_Band_Pass, Approx_Chebyshev, 1, 20, 1, 2, 3, 4);
  (void)Estimate_Order(state, Approx_Chebyshev, Kind_Band_Pass);
  EXPECT_EQ(state.F0_Square, 6e6);
  EXPECT_EQ(state.F1, 1500);
  EXPECT_EQ(state.F4, 4000);
  EXPECT_EQ(state.Bandwidth, 1000);

  // 1, 2, 3, 8 kHz: the mirror of f1, 6000, is below 8000, so f4 moves down.
  state = Checked_State(Kind_Band_Pass, Approx_Chebyshev, 1, 20, 1, 2, 3, 8);
  (void)Estimate_Order(state, Approx_Chebyshev, Kind_Band_Pass);
  EXPECT_EQ(state.F1, 1000);
  EXPECT_EQ(state.F4, 6000);

  // Already symmetric (1·6 = 2·3): f4 is set to its own value, f1 stays.
  state = Checked_State(Kind_Band_Pass, Approx_Chebyshev, 1, 20, 1, 2, 3, 6);
  (void)Estimate_Order(state, Approx_Chebyshev, Kind_Band_Pass);
  EXPECT_EQ(state.F1, 1000);
  EXPECT_EQ(state.F4, 6000);
}

TEST(Estimate_Order, BandStopCentreEqualsBandPassCentre) {
  // After the symmetry step f1·f4 = f2·f3, so the band-stop f1·f4 is the
  // band-pass f2·f3 up to rounding; edges chosen so that f1 moves.
  DesignState state = Checked_State(Kind_Band_Stop, Approx_Butterworth, 0.5, 40, 1.3, 2.7, 3.1, 7.9);
  (void)Estimate_Order(state, Approx_Butterworth, Kind_Band_Stop);
  EXPECT_NEAR(state.F0_Square, 2700.0 * 3100.0, 1e-12 * state.F0_Square);
  EXPECT_EQ(state.Bandwidth, state.F4 - state.F1);
}

TEST(Estimate_Order, LowAndHighPassKeepBandValues) {
  DesignState state = Checked_State(Kind_High_Pass, Approx_Chebyshev, 1, 20, 1, 2);
  state.F0_Square = 7;
  state.Bandwidth = 8;
  (void)Estimate_Order(state, Approx_Chebyshev, Kind_High_Pass);
  EXPECT_EQ(state.F0_Square, 7);
  EXPECT_EQ(state.Bandwidth, 8);
  EXPECT_EQ(state.F1, 1000);
}

// Limits a few ulps apart in dB whose power ratios still differ: T is 1 plus
// a few ulps, so the Butterworth n = ln T / 2 / ln Ωs is about 1e-17 and
// n + 0.5 rounds to 0.5 itself. Every estimate that is given is at least 2.
// The band edges put f1·f4 = f2·f3 = 2 (kHz²) with a selectivity of s for
// both band kinds: f4 = (s + √(s² + 8)) / 2 and f1 = 2 / f4.
TEST(Estimate_Order, LimitsAFewUlpsApartStillGiveTheLowestOrder) {
  int estimated = 0;
  for (const char kind : {Kind_Low_Pass, Kind_High_Pass, Kind_Band_Pass, Kind_Band_Stop}) {
    for (const char approx : {Approx_Butterworth, Approx_Chebyshev}) {
      for (const double amax : {1.0, 3.0}) {
        for (double s = 10; s <= 1e6; s *= std::sqrt(10.0)) {
          double amin = amax;
          for (int ulps = 1; ulps <= 6; ++ulps) {
            amin = std::nextafter(amin, 80.0);
            const double f4 = (s + std::sqrt(s * s + 8)) / 2;
            DesignState state = kind == Kind_Low_Pass || kind == Kind_High_Pass
                                    ? Checked_State(kind, approx, amax, amin, 1, s)
                                    : Checked_State(kind, approx, amax, amin, 2 / f4, 1, 2, f4);
            const Order_Estimate estimate = Estimate_Order(state, approx, kind);
            if (estimate.Fault != Estimate_Fault::None) continue;
            ++estimated;
            EXPECT_GE(estimate.Order, 2) << kind << approx << " A " << amax << " +" << ulps << " ulps, s " << s;
          }
        }
      }
    }
  }
  // Most of these limits give two power ratios that differ.
  EXPECT_GT(estimated, 300);
}

TEST(Estimate_Order, ButterworthOfTinyLimitGapIsTheLowestOrder) {
  // -3 and -3.0000000000000004 dB as typed, f2/f1 = 10.
  DesignState state = Checked_State(Kind_Low_Pass, Approx_Butterworth, 3, 3.0000000000000004, 1, 10);
  const Order_Estimate estimate = Estimate_Order(state, Approx_Butterworth, Kind_Low_Pass);
  EXPECT_EQ(estimate.Fault, Estimate_Fault::None);
  EXPECT_EQ(estimate.Order, 2);
}

struct Fault_Case {
  const char* name;
  char kind;
  char approx;
  double amax, amin;
  double f1, f2, f3, f4;  // internal unit (kHz x 1000)
  const char* unit;
  Estimate_Fault fault;
};

void PrintTo(const Fault_Case& c, std::ostream* os) {
  *os << c.name << ": " << Kind_Word(c.kind) << " " << Approx_Word(c.approx) << ", -" << Exact(c.amax) << "/-"
      << Exact(c.amin) << " dB, stored edges " << Exact(c.f1) << " " << Exact(c.f2) << " " << Exact(c.f3) << " "
      << Exact(c.f4) << ", unit " << c.unit;
}

class Estimate_Fault_Table : public ::testing::TestWithParam<Fault_Case> {};

TEST_P(Estimate_Fault_Table, RefusesWithoutOrder) {
  const Fault_Case& c = GetParam();
  DesignState state = Checked_State(c.kind, c.approx, c.amax, c.amin, 1, 2);
  state.F1 = c.f1;
  state.F2 = c.f2;
  state.F3 = c.f3;
  state.F4 = c.f4;
  state.Freq_Unit = c.unit;
  const Order_Estimate estimate = Estimate_Order(state, c.approx, c.kind);
  EXPECT_EQ(estimate.Fault, c.fault);
  EXPECT_EQ(estimate.Order, 0);
}

// One ulp above a power of two: Ωs is exactly 1 + 2^-52.
const double Next_Above_1024 = std::nextafter(1024.0, 2048.0);

// Power ratio of 1e-17 dB: 1 + 2.3e-18, which is 1 in double precision.
// 1 and 1.0000000000000002 dB (one ulp apart) both give 1.2589254118.
// f2 one ulp above f1: ln Ωs = 2.3e-16 and the Butterworth estimate is ~1e16.
// Range: 2π·1000·1e97 Hz (MHz) = 6.3e100 rad/s; 2π·1e-101 (kHz) = 6e-101;
// band: f4 = 1.7e99 kHz is 1.07e100 rad/s and stays, f1 moving up instead;
// 1e200 Hz edges make f2·f3 overflow.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Inputs, Estimate_Fault_Table, ::testing::Values(
  Fault_Case{"RatioOne",       Kind_Low_Pass,  Approx_Chebyshev,   1e-17, 20, 1000, 2000, 0, 0,    "kHz", Estimate_Fault::Passband_Ratio_One},
  Fault_Case{"RatioOneButter", Kind_High_Pass, Approx_Butterworth, 1e-17, 20, 1000, 2000, 0, 0,    "kHz", Estimate_Fault::Passband_Ratio_One},
  Fault_Case{"EqualLimits",    Kind_Low_Pass,  Approx_Chebyshev,   1,     1.0000000000000002, 1000, 2000, 0, 0, "kHz", Estimate_Fault::Equal_Limits},
  Fault_Case{"EqualLimitsBut", Kind_Band_Stop, Approx_Butterworth, 0.5,   0.5000000000000001, 1000, 2000, 3000, 4000, "kHz", Estimate_Fault::Equal_Limits},
  Fault_Case{"EqualLowPass",   Kind_Low_Pass,  Approx_Chebyshev,   1,     20, 1000, 1000, 0, 0,    "kHz", Estimate_Fault::Equal_Edges},
  Fault_Case{"EqualHighPass",  Kind_High_Pass, Approx_Butterworth, 1,     20, 1000, 1000, 0, 0,    "kHz", Estimate_Fault::Equal_Edges},
  Fault_Case{"EqualBandF1F2",  Kind_Band_Pass, Approx_Chebyshev,   1,     20, 1000, 1000, 3000, 4000, "kHz", Estimate_Fault::Equal_Edges},
  Fault_Case{"EqualBandF3F4",  Kind_Band_Pass, Approx_Chebyshev,   1,     20, 1000, 2000, 3000, 3000, "kHz", Estimate_Fault::Equal_Edges},
  Fault_Case{"EqualStopF1F2",  Kind_Band_Stop, Approx_Butterworth, 1,     20, 1370, 1370, 2910, 5030, "kHz", Estimate_Fault::Equal_Edges},
  Fault_Case{"EqualStopF3F4",  Kind_Band_Stop, Approx_Chebyshev,   1,     20, 1370, 1730, 2910, 2910, "kHz", Estimate_Fault::Equal_Edges},
  Fault_Case{"TooLarge",       Kind_Low_Pass,  Approx_Butterworth, 1,     80, 1024, Next_Above_1024, 0, 0, "kHz", Estimate_Fault::Order_Too_Large},
  Fault_Case{"AboveRangeMHz",  Kind_Low_Pass,  Approx_Chebyshev,   1,     20, 1e97, 2e97, 0, 0,    "MHz", Estimate_Fault::Out_Of_Range},
  Fault_Case{"BelowRange",     Kind_High_Pass, Approx_Chebyshev,   1,     20, 1e-101, 2e-101, 0, 0, "kHz", Estimate_Fault::Out_Of_Range},
  Fault_Case{"BandEdgeAbove",  Kind_Band_Pass, Approx_Chebyshev,   1,     20, 1e90, 1e99, 1.5e99, 1.7e99, "kHz", Estimate_Fault::Out_Of_Range},
  Fault_Case{"Overflowing",    Kind_Band_Stop, Approx_Chebyshev,   1,     20, 1e200, 2e200, 3e200, 4e200, "Hz", Estimate_Fault::Out_Of_Range}
), test_names::By_Name{});
// clang-format on

TEST(Estimate_Order, HugeButRepresentableEstimateIsAnOrder) {
  // Chebyshev with Ωs = 1 + 2^-52: arcosh(1 + 2.2e-16) ≈ √(4.4e-16)
  // = 2.1e-8, so n ≈ 3.67/2.1e-8 ≈ 1.7e8: large, but an order.
  DesignState state = Checked_State(Kind_Low_Pass, Approx_Chebyshev, 1, 20, 1, 2);
  state.F1 = 1024;
  state.F2 = Next_Above_1024;
  const Order_Estimate estimate = Estimate_Order(state, Approx_Chebyshev, Kind_Low_Pass);
  EXPECT_EQ(estimate.Fault, Estimate_Fault::None);
  EXPECT_GT(estimate.Order, 100'000'000);
  EXPECT_LT(estimate.Order, 300'000'000);
}

TEST(Estimate_Order, TheLargestOrderIsTheLargestInt) {
  // f2 20735007 ulps above f1 = 1024 and this B min put n + 0.5 exactly on
  // 2^31 - 1, which is still an order; B min one ulp higher puts it beyond.
  const auto estimate_for = [](double amin) {
    DesignState state = Checked_State(Kind_Low_Pass, Approx_Butterworth, 1, amin, 1, 2);
    state.F1 = 1024;
    state.F2 = 1024 + 20735007 * std::ldexp(1.0, -42);
    return Estimate_Order(state, Approx_Butterworth, Kind_Low_Pass);
  };
  const double amin = 80.011064038180137;
  Order_Estimate estimate = estimate_for(amin);
  EXPECT_EQ(estimate.Fault, Estimate_Fault::None);
  EXPECT_EQ(estimate.Order, 2147483647);
  estimate = estimate_for(std::nextafter(amin, 100.0));
  EXPECT_EQ(estimate.Fault, Estimate_Fault::Order_Too_Large);
  EXPECT_EQ(estimate.Order, 0);
}

TEST(Estimate_Order, RangeLimitsFollowTheUnit) {
  // 1e97 internal units: 6.3e100 rad/s in MHz, 6.3e97 in kHz.
  DesignState state = Checked_State(Kind_Low_Pass, Approx_Chebyshev, 1, 20, 1, 2);
  state.F1 = 1e97;
  state.F2 = 2e97;
  state.Freq_Unit = "kHz";
  EXPECT_EQ(Estimate_Order(state, Approx_Chebyshev, Kind_Low_Pass).Fault, Estimate_Fault::None);
  // 1e-97 internal units: 6.3e-100 rad/s in Hz is still inside.
  state = Checked_State(Kind_Low_Pass, Approx_Chebyshev, 1, 20, 1, 2);
  state.F1 = 1e-97;
  state.F2 = 2e-97;
  state.Freq_Unit = "Hz";
  EXPECT_EQ(Estimate_Order(state, Approx_Chebyshev, Kind_Low_Pass).Fault, Estimate_Fault::None);
}

TEST(Order_Label_Caption, WritesTheOrderInDecimal) {
  EXPECT_EQ(Order_Label_Caption(3), "Stupe\u0148 (3):");
  EXPECT_EQ(Order_Label_Caption(12), "Stupe\u0148 (12):");
}

TEST(Estimate_Order, LimitsCloseTogether) {
  // B max -1, B min -1.5 dB, f2/f1 = 1.1: T = (10^0.15 - 1) / (10^0.1 - 1)
  // = 0.412538 / 0.258925 = 1.593268, so √(T - 1) = 0.770239 weighs as much
  // as √T = 1.262247. Chebyshev: ln(0.770239 + 1.262247) / arcosh 1.1
  // = 0.709260 / 0.443568 = 1.5990 -> 2. Butterworth: ln T / 2 / ln 1.1
  // = 0.465787 / 2 / 0.095310 = 2.4435 -> 3.
  DesignState state = Checked_State(Kind_Low_Pass, Approx_Chebyshev, 1, 1.5, 1, 1.1);
  Order_Estimate estimate = Estimate_Order(state, Approx_Chebyshev, Kind_Low_Pass);
  EXPECT_EQ(estimate.Fault, Estimate_Fault::None);
  EXPECT_EQ(estimate.Order, 2);
  state = Checked_State(Kind_Low_Pass, Approx_Butterworth, 1, 1.5, 1, 1.1);
  estimate = Estimate_Order(state, Approx_Butterworth, Kind_Low_Pass);
  EXPECT_EQ(estimate.Fault, Estimate_Fault::None);
  EXPECT_EQ(estimate.Order, 3);
}

}  // namespace
