/*
 * Turns the unknowns in Active_Coef into the denominator of the whole cascade and subtracts the
 * target Proto_G from it. Section_Residuals picks the formula set, forms each section's polynomial
 * through Second_Section or Third_Section, and multiplies the sections together. Every section
 * after the first is evaluated at its frequency scaled by Eq_Ratio. It writes Residual[1..Order]
 * and Section_Char, and Newton_Step reads Residual to build its Jacobian.
 */
#include "engine/section_model.h"

// Sallen-Key sections with unity-constant denominators: a second-order one
// 1 + d·s + q·s², and the third-order one (an RC stage in front of a
// second-order section) 1 + t1·s + t2·s² + t3·s³. The 'C' set holds for equal
// capacitors of a low-pass; the high-pass exchanges R and C, and with them
// the set.

double Coef_S1_Equal_C(double a, double b, double gain) { return (2 - gain) * b + a; }

double Coef_S1_Equal_R(double a, double b, double gain) { return 2 * a + (1 - gain) * b; }

double Coef_S2_Third_C(double a, double b, double c, double gain) {
  return (2 - gain) * b * c + 2 * a * c + a * b;
}

namespace {

struct Second_Order {
  double d;
  double q;
};

struct Third_Order {
  double t1;
  double t2;
  double t3;
};

Second_Order Second_Section(char set, double a, double b, double gain) {
  const double d = set == Layout_Equal_C ? Coef_S1_Equal_C(a, b, gain) : Coef_S1_Equal_R(a, b, gain);
  // Both sets share q = a·b; only the s¹ coefficient depends on the set.
  return {d, a * b};
}

Third_Order Third_Section(char set, double a, double b, double c, double gain) {
  if (set == Layout_Equal_C) {
    return {a + (2 - gain) * b + (3 - gain) * c, Coef_S2_Third_C(a, b, c, gain), a * b * c};
  }
  return {3 * a + 2 * (1 - gain) * b + c, (1 - gain) * b * c + 2 * a * (b + c), a * b * c};
}

}  // namespace

void Section_Residuals(DesignState& state, double gain) {
  char set = state.Layout;
  // A high-pass exchanges the two sets; Section_Char keeps the set actually used.
  if (state.Filter_Kind == Kind_High_Pass) set = state.Layout == Layout_Equal_C ? Layout_Equal_R : Layout_Equal_C;
  state.Section_Char = set;

  const Real_Array& x = state.Active_Coef;
  // p(e·s): the coefficient of s^k scales by e^k.
  Real_Array p{};
  switch (state.Order) {
    case 2: {
      const Second_Order s1 = Second_Section(set, x[1], x[2], gain);
      p[1] = s1.d;
      p[2] = s1.q;
      break;
    }
    case 3: {
      const Third_Order s1 = Third_Section(set, x[1], x[2], x[3], gain);
      p[1] = s1.t1;
      p[2] = s1.t2;
      p[3] = s1.t3;
      break;
    }
    case 4:
    case 6: {
      const double e = state.Eq_Ratio[2];
      const Second_Order s1 = Second_Section(set, x[1], x[2], gain);
      const Second_Order s2 = Second_Section(set, x[3], x[4], gain);
      // Order 4 is s1(s)·s2(e·s); order 6 reuses that quartic and multiplies in s3(e3·s), so, for
      // example, p[4] = e²·q1·q2 here.
      p[1] = s1.d + e * s2.d;
      p[2] = s1.q + e * (s1.d * s2.d + e * s2.q);
      p[3] = e * (s2.d * s1.q + e * s1.d * s2.q);
      p[4] = e * e * s1.q * s2.q;
      if (state.Order == 6) {
        const double e3 = state.Eq_Ratio[3];
        const Second_Order s3 = Second_Section(set, x[5], x[6], gain);
        // The quartic is copied first because p is overwritten in place below.
        const double q1 = p[1], q2 = p[2], q3 = p[3], q4 = p[4];
        p[1] = q1 + e3 * s3.d;
        p[2] = q2 + e3 * (s3.d * q1 + e3 * s3.q);
        p[3] = q3 + e3 * (s3.d * q2 + e3 * q1 * s3.q);
        p[4] = q4 + e3 * (s3.d * q3 + e3 * q2 * s3.q);
        p[5] = e3 * (s3.d * q4 + e3 * q3 * s3.q);
        p[6] = e3 * e3 * q4 * s3.q;
      }
      break;
    }
    case 5: {
      const double e = state.Eq_Ratio[2];
      const Second_Order s1 = Second_Section(set, x[1], x[2], gain);
      const Third_Order s2 = Third_Section(set, x[3], x[4], x[5], gain);
      // Order 5 multiplies the second-order section by the third-order one at e·s, which gives
      // p[5] = e³·q·t3.
      p[1] = s1.d + e * s2.t1;
      p[2] = s1.q + e * (s1.d * s2.t1 + e * s2.t2);
      p[3] = e * (s1.q * s2.t1 + e * s1.d * s2.t2 + e * e * s2.t3);
      p[4] = e * e * (s1.q * s2.t2 + e * s1.d * s2.t3);
      p[5] = e * e * e * s1.q * s2.t3;
      break;
    }
    default:
      // Any other order leaves p at zero, so each residual is -Proto_G[k].
      break;
  }
  for (int k = 1; k <= state.Order; ++k) state.Residual[k] = p[k] - state.Proto_G[k];
}
