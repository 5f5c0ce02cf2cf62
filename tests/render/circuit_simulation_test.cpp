// End-to-end check of every kind of design: run it as the window does, read
// the element values back from the lines printed on the picture, build the
// circuit that the picture draws, simulate it by nodal analysis and hold its
// response against the tolerance scheme the user typed. A second, exact path
// takes the values straight from the design state, so that a fault can be
// told from the three-decimal rounding of the printed values.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/design_filter.h"
#include "engine/order_estimate.h"
#include "render/circuit_model.h"
#include "render/recording_painter.h"
#include "render/schematic.h"
#include "render/symbols.h"
#include "state/design_state.h"
#include "test_names.h"

namespace {

using circuit::Circuit;

// Exact values come out of the nodal solution to ~1e-12. Printed values
// carry three decimals, at worst three significant digits ("0.123 µF"): they
// get this much plus what their rounding can move the response by.
constexpr double Exact_Tol_dB = 1e-4;
constexpr double Printed_Tol_dB = 0.01;

double Hertz_Per_Unit(const std::string& unit) {
  if (unit == "MHz") return 1e6;
  if (unit == "Hz") return 1;
  return 1e3;
}

// The window's units of the equal elements: nF and kΩ unless Hz is chosen.
void Set_Units(DesignState& state, const std::string& unit) {
  state.Freq_Unit = unit;
  state.Cap_Unit = unit == "Hz" ? "\u00B5F" : "nF";
  state.Res_Unit = unit == "Hz" ? "M\u03A9" : "k\u03A9";
}

std::string Two_Decimals(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  return std::string(buffer, result.ptr);
}

std::optional<double> Number_Of(std::string_view text) {
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc{}) return std::nullopt;
  return value;
}

// Chebyshev polynomial T_N at Ω ≥ 0.
double Chebyshev_T(int n, double omega) {
  return omega <= 1 ? std::cos(n * std::acos(omega)) : std::cosh(n * std::acosh(omega));
}

// Attenuation of the normalised low-pass at Ω, 0 dB at its best point.
double Ideal_Attenuation_dB(char approx, int n, double eps2, double omega) {
  const double f = approx == Approx_Chebyshev ? Chebyshev_T(n, omega) : std::pow(omega, n);
  return 10 * std::log10(1 + eps2 * f * f);
}

// Frequencies where the Chebyshev ripple touches its best point: T_N(Ω) = 0.
std::vector<double> Ripple_Peaks(int n) {
  std::vector<double> omegas;
  for (int k = 1; 2 * k - 1 <= n; ++k) omegas.push_back(std::cos((2 * k - 1) * std::numbers::pi / (2 * n)));
  return omegas;
}

using Values = std::map<std::string, double>;

std::string Name(char letter, int index) { return std::string(1, letter) + std::to_string(index); }

struct Picture {
  std::vector<circuit::Printed_Value> values;  // in print order
  std::set<std::string> labels;                // "L2" beside the symbols
  std::vector<std::string> texts;
};

Picture Read_Picture(const std::vector<Text_Call>& calls) {
  Picture p;
  for (const Text_Call& call : calls) {
    p.texts.push_back(call.text);
    if (const auto v = circuit::Read_Value_Line(call.text)) {
      p.values.push_back(*v);
      continue;
    }
    const std::string& t = call.text;
    if (t.size() >= 2 && (t[0] == 'L' || t[0] == 'C' || t[0] == 'R') &&
        std::all_of(t.begin() + 1, t.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      p.labels.insert(t);
    }
  }
  return p;
}

// Collects every broken expectation of one design, so that it is reported
// once with the design and its values.
struct Findings {
  std::vector<std::string> lines;
  void At_Most(const std::string& what, double f, double value, double limit) {
    if (!(value <= limit)) Add(what, f, value, "<=", limit);
  }
  void At_Least(const std::string& what, double f, double value, double limit) {
    if (!(value >= limit)) Add(what, f, value, ">=", limit);
  }
  void Near(const std::string& what, double f, double value, double target, double tol) {
    if (!(std::abs(value - target) <= tol)) Add(what, f, value, "~", target);
  }
  void Add(const std::string& what, double f, double value, const char* rel, double limit) {
    std::ostringstream os;
    os.precision(6);
    os << what << " at " << f << " Hz: " << value << " dB, expected " << rel << " " << limit;
    lines.push_back(os.str());
  }
};

std::string Report(const std::string& design, const Picture& picture, const Findings& findings) {
  std::ostringstream os;
  os << design << "\n  printed:";
  for (const std::string& t : picture.texts) {
    if (circuit::Read_Value_Line(t) || t.rfind("(A=+", 0) == 0 || t.find("\u03A9") != std::string::npos) os << " [" << t << "]";
  }
  for (const std::string& line : findings.lines) os << "\n  " << line;
  return os.str();
}

// ---------------------------------------------------------------- passive

struct Typed_Scheme {
  double b_max;  // dB as typed
  double b_min;
  double f[4];  // f1..f4 in the unit
  const char* unit;
  double r_source;
};

// clang-format off
constexpr Typed_Scheme Passive_Schemes[] = {
  // b max   b min   f1     f2     f3     f4    unit    R source
  {-1.0,   -20,   {1,     2,     3,     4},   "kHz",     50},
  {-0.5,   -40,   {1,     2,     3,     4},   "kHz",     50},
  {-3.0,   -30,   {10,    25,    40,    90},  "Hz",     600},
  {-0.1,   -25,   {1.5,   3,     3.5,   8},   "MHz",      5},
  {-2.0,   -50,   {0.5,   1.5,   2,     5},   "kHz",  10000},
  {-0.25,  -45,   {2,     5,     6,     15},  "kHz",     75},
  {-1.5,   -35,   {100,   160,   170,   300}, "Hz",    1000},
};
// clang-format on

struct Passive_Run {
  DesignState state;
  int estimate = 0;
  std::vector<Text_Call> calls;
  std::string edit_rzat;
};

// The window's check and START: limits to positive dB, frequencies × 1000.
std::optional<Passive_Run> Run_Passive(const Typed_Scheme& s, char kind, char approx, bool pi, int order) {
  Passive_Run run;
  DesignState& st = run.state;
  Form_Unit_Init(st);
  st.Filter_Type = Type_Passive;
  st.Filter_Kind = kind;
  st.Approximation = approx;
  st.Layout = pi ? Layout_Pi : Layout_T;
  Set_Units(st, s.unit);
  st.B_Max_Saved = s.b_max;
  st.B_Max = -s.b_max;
  st.B_Min = -s.b_min;
  st.F1 = s.f[0] * 1000, st.F2 = s.f[1] * 1000, st.F3 = s.f[2] * 1000, st.F4 = s.f[3] * 1000;
  st.R_Source = s.r_source;
  st.Max_Order = 9;
  const Order_Estimate estimate = Estimate_Order(st, approx, kind);
  if (estimate.Fault != Estimate_Fault::None) return std::nullopt;
  run.estimate = estimate.Order;
  st.Min_Order = estimate.Order;
  st.Order = order;
  st.Sections = 1;
  st.No_Solution = false;
  Design_Controls controls;
  controls.RadioButton_Pi_Checked = pi;
  (void)Design_Filter(st, controls);

  Surface surface;
  Recording_Painter painter;
  surface.Set_Text_Painter(&painter);
  Clear_Image(surface);
  surface.Pen.Color = Colour_Black;
  run.edit_rzat = Draw_Passive_Schema(surface, st, Two_Decimals(s.r_source));
  run.calls = painter.calls;
  return run;
}

bool Is_Series_Branch(bool pi, int i) { return pi ? i % 2 == 0 : i % 2 == 1; }

// The physical values from the prototype: impedance scaled by R_source,
// frequency by the passband edge, or the band transformations
// s → (s² + ω0²)/(B·s) (band-pass) and s → B·s/(s² + ω0²) (band-stop).
Values Exact_Passive_Values(const DesignState& st) {
  const double k = 2 * std::numbers::pi * Hertz_Per_Unit(st.Freq_Unit) / 1000;
  const double r = st.R_Source;
  const double w = k * st.F_Ref;
  const double w0_2 = k * k * st.F0_Square;
  const double b = k * st.Bandwidth;
  const bool pi = st.Layout == Layout_Pi;
  Values v;
  for (int i = 1; i <= st.Order; ++i) {
    const double g = st.Proto_G[i];
    const bool series = Is_Series_Branch(pi, i);
    switch (st.Filter_Kind) {
      case Kind_Low_Pass:
        if (series) v[Name('L', i)] = r * g / w;
        else v[Name('C', i)] = g / (r * w);
        break;
      case Kind_High_Pass:
        if (series) v[Name('C', i)] = 1 / (r * g * w);
        else v[Name('L', i)] = r / (g * w);
        break;
      case Kind_Band_Pass:
        if (series) v[Name('L', i)] = r * g / b, v[Name('C', i)] = b / (r * g * w0_2);
        else v[Name('L', i)] = r * b / (g * w0_2), v[Name('C', i)] = g / (r * b);
        break;
      default:
        if (series) v[Name('L', i)] = r * g * b / w0_2, v[Name('C', i)] = 1 / (r * g * b);
        else v[Name('L', i)] = r / (g * b), v[Name('C', i)] = g * b / (r * w0_2);
        break;
    }
  }
  return v;
}

// The ladder as drawn; branch i counts from the source, Pi: odd branches
// shunt, even series; T: odd series, even shunt.
//   low-pass   series Li                      shunt Ci to ground
//   high-pass  series Ci                      shunt Li to ground
//   band-pass  series Li then Ci in series    shunt Li ∥ Ci to ground
//   band-stop  series Li ∥ Ci                 shunt Li then Ci in series to ground
// 1 V source behind R_source into node 1; R_load at the last node.
Circuit Build_Ladder(char kind, bool pi, int n, const Values& v, double r_source, double r_load, int& output) {
  Circuit c;
  c.source_node = c.New_Node();
  int node = c.New_Node();
  c.Add('R', c.source_node, node, r_source);
  for (int i = 1; i <= n; ++i) {
    const double l = v.count(Name('L', i)) ? v.at(Name('L', i)) : 0;
    const double cap = v.count(Name('C', i)) ? v.at(Name('C', i)) : 0;
    if (Is_Series_Branch(pi, i)) {
      const int next = c.New_Node();
      if (kind == Kind_Low_Pass) c.Add('L', node, next, l, Name('L', i));
      if (kind == Kind_High_Pass) c.Add('C', node, next, cap, Name('C', i));
      if (kind == Kind_Band_Pass) {
        const int mid = c.New_Node();
        c.Add('L', node, mid, l, Name('L', i));
        c.Add('C', mid, next, cap, Name('C', i));
      }
      if (kind == Kind_Band_Stop) c.Add('L', node, next, l, Name('L', i)), c.Add('C', node, next, cap, Name('C', i));
      node = next;
    } else {
      if (kind == Kind_Low_Pass) c.Add('C', node, 0, cap, Name('C', i));
      if (kind == Kind_High_Pass) c.Add('L', node, 0, l, Name('L', i));
      if (kind == Kind_Band_Pass) c.Add('L', node, 0, l, Name('L', i)), c.Add('C', node, 0, cap, Name('C', i));
      if (kind == Kind_Band_Stop) {
        const int mid = c.New_Node();
        c.Add('L', node, mid, l, Name('L', i));
        c.Add('C', mid, 0, cap, Name('C', i));
      }
    }
  }
  c.Add('R', node, 0, r_load, "R_load");
  output = node;
  return c;
}

// Loss against the power the source could deliver: -10 log(4·Rs·|V|²/RL).
double Transducer_Loss_dB(const Circuit& c, int output, double r_source, double r_load, double f) {
  const std::vector<circuit::Complex> v = circuit::Node_Voltages(c, 2 * std::numbers::pi * f);
  return -10 * std::log10(4 * r_source * std::norm(v[static_cast<std::size_t>(output)]) / r_load);
}

std::set<std::string> Expected_Passive_Names(char kind, bool pi, int n) {
  std::set<std::string> names;
  for (int i = 1; i <= n; ++i) {
    const bool series = Is_Series_Branch(pi, i);
    if (kind == Kind_Low_Pass) names.insert(Name(series ? 'L' : 'C', i));
    else if (kind == Kind_High_Pass) names.insert(Name(series ? 'C' : 'L', i));
    else names.insert(Name('L', i)), names.insert(Name('C', i));
  }
  return names;
}

struct Passive_Frequencies {
  std::vector<double> pass, stop, exact_edges, typed_edges, peaks;
};

// Frequencies in hertz: the passband and stopband of the typed scheme, the
// edges the design must meet exactly (moved band edges included), and the
// Chebyshev ripple's best points of the design.
Passive_Frequencies Frequencies_Of(const Typed_Scheme& s, const DesignState& st) {
  const double hz = Hertz_Per_Unit(s.unit);
  const double f1 = s.f[0] * hz, f2 = s.f[1] * hz, f3 = s.f[2] * hz, f4 = s.f[3] * hz;
  const double to_hz = hz / 1000;
  const double f0_2 = st.F0_Square * to_hz * to_hz, b = st.Bandwidth * to_hz;
  const double stop_steps[] = {1, 1.05, 1.1, 1.25, 1.5, 2, 3, 5, 10};
  Passive_Frequencies f;
  for (int j = 1; j <= 40; ++j) {
    const double u = j / 40.0;
    switch (st.Filter_Kind) {
      case Kind_Low_Pass: f.pass.push_back(f1 * u); break;
      case Kind_High_Pass: f.pass.push_back(f2 / u); break;
      case Kind_Band_Pass: f.pass.push_back(f2 * std::pow(f3 / f2, u)), f.pass.push_back(f2 * std::pow(f3 / f2, u - 1.0 / 80)); break;
      default: f.pass.push_back(f1 * u), f.pass.push_back(f4 / u); break;
    }
  }
  for (double v : stop_steps) {
    switch (st.Filter_Kind) {
      case Kind_Low_Pass: f.stop.push_back(f2 * v); break;
      case Kind_High_Pass: f.stop.push_back(f1 / v); break;
      case Kind_Band_Pass: f.stop.push_back(f1 / v), f.stop.push_back(f4 * v); break;
      default: break;
    }
  }
  if (st.Filter_Kind == Kind_Band_Stop) {
    for (int j = 0; j <= 20; ++j) f.stop.push_back(f2 * std::pow(f3 / f2, j / 20.0));
  }
  for (double omega : Ripple_Peaks(st.Order)) {
    switch (st.Filter_Kind) {
      case Kind_Low_Pass: f.peaks.push_back(st.F_Ref * to_hz * omega); break;
      case Kind_High_Pass: f.peaks.push_back(st.F_Ref * to_hz / omega); break;
      case Kind_Band_Pass: {
        // (f² - f0²)/(f·B) = ±Ω
        const double root = std::sqrt(omega * omega * b * b + 4 * f0_2);
        f.peaks.push_back((omega * b + root) / 2), f.peaks.push_back((root - omega * b) / 2);
        break;
      }
      default: {
        // f·B/(f0² - f²) = ±Ω; Ω = 0 lies at f = 0 and f = ∞.
        if (omega < 1e-12) break;
        const double low = (-b + std::sqrt(b * b + 4 * omega * omega * f0_2)) / (2 * omega);
        f.peaks.push_back(low), f.peaks.push_back(f0_2 / low);
        break;
      }
    }
  }
  switch (st.Filter_Kind) {
    case Kind_Low_Pass: f.exact_edges = {f1}; break;
    case Kind_High_Pass: f.exact_edges = {f2}; break;
    case Kind_Band_Pass: f.exact_edges = {f2, f3}; break;
    default:
      f.exact_edges = {st.F1 * to_hz, st.F4 * to_hz};
      f.typed_edges = {f1, f4};
      break;
  }
  return f;
}

// The normalised low-pass frequency Ω that the design maps f onto.
double Lowpass_Omega(const DesignState& st, double f) {
  const double to_hz = Hertz_Per_Unit(st.Freq_Unit) / 1000;
  const double fp = st.F_Ref * to_hz, f0_2 = st.F0_Square * to_hz * to_hz, b = st.Bandwidth * to_hz;
  switch (st.Filter_Kind) {
    case Kind_Low_Pass: return f / fp;
    case Kind_High_Pass: return fp / f;
    case Kind_Band_Pass: return std::abs(f * f - f0_2) / (f * b);
    default: return f * b / std::abs(f0_2 - f * f);
  }
}

// How far a response (in dB) can move when each printed element lies
// anywhere within half a unit of its last printed digit: the first-order
// worst case, the sum of |∂response/∂value| · half step over the elements.
template <class Response>
double Rounding_Bound(const Circuit& c, const Values& half_steps, Response response) {
  const double base = response(c);
  double bound = 0;
  if (!std::isfinite(base)) return 0;  // the exact notch of a band-stop centre
  for (std::size_t j = 0; j < c.elements.size(); ++j) {
    const auto step = half_steps.find(c.elements[j].name);
    if (step == half_steps.end()) continue;
    constexpr double delta = 1e-6;
    Circuit moved = c;
    moved.elements[j].value *= 1 + delta;
    const double term = std::abs(response(moved) - base) / delta * step->second / c.elements[j].value;
    if (std::isfinite(term)) bound += term;
  }
  return bound;
}

// What the printed values were rounded from, and by how much: half a unit
// of the last printed digit of each.
struct Rounding {
  Values exact;
  double exact_load = 0;
  double exact_gain = 0;
  Values half_steps;
};

// rounding: for the values read from the picture; nullptr for the exact
// values of the design state.
void Check_Ladder(const Typed_Scheme& s, const Passive_Run& run, const Values& values, double r_load,
                  const Rounding* rounding, Findings& out) {
  const DesignState& st = run.state;
  const bool exact = rounding == nullptr;
  const bool pi = st.Layout == Layout_Pi;
  int output = 0;
  const Circuit c = Build_Ladder(st.Filter_Kind, pi, st.Order, values, s.r_source, r_load, output);
  auto loss_of = [&](const Circuit& circuit, double f) {
    return Transducer_Loss_dB(circuit, output, s.r_source, r_load, f);
  };
  auto loss = [&](double f) { return loss_of(c, f); };
  int design_output = 0;
  const Circuit design = exact ? c
                               : Build_Ladder(st.Filter_Kind, pi, st.Order, rounding->exact, s.r_source,
                                              rounding->exact_load, design_output);
  // The response is far from linear in the values near a steep ripple, so
  // the sensitivity is taken both at the design and at the printed ladder.
  auto tol = [&](double f) {
    if (exact) return Exact_Tol_dB;
    const double at_design = Rounding_Bound(design, rounding->half_steps, [&](const Circuit& m) {
      return Transducer_Loss_dB(m, design_output, s.r_source, rounding->exact_load, f);
    });
    const double at_print = Rounding_Bound(c, rounding->half_steps, [&](const Circuit& m) { return loss_of(m, f); });
    return Printed_Tol_dB + 2 * std::max(at_design, at_print);
  };
  const double a_max = -s.b_max, a_min = -s.b_min;
  const std::string path = exact ? "exact: " : "printed: ";
  const Passive_Frequencies f = Frequencies_Of(s, st);

  double best = 1e300, best_f = 0;
  for (double fp : f.pass) {
    const double a = loss(fp);
    if (a < best) best = a, best_f = fp;
    out.At_Most(path + "passband loss", fp, a, a_max + tol(fp));
    out.At_Least(path + "passband loss (a passive ladder cannot gain)", fp, a, -Exact_Tol_dB);
  }
  for (double fp : f.peaks) {
    const double a = loss(fp);
    if (a < best) best = a, best_f = fp;
  }
  out.Near(path + "best passband loss (0 dB against the available power)", best_f, best, 0, tol(best_f));
  for (double fe : f.exact_edges) out.Near(path + "passband edge loss", fe, loss(fe), a_max, tol(fe));
  for (double fe : f.typed_edges) out.At_Most(path + "typed passband edge loss", fe, loss(fe), a_max + tol(fe));

  double weakest_stop = 1e300;
  for (double fs : f.stop) {
    const double a = loss(fs);
    weakest_stop = std::min(weakest_stop, a);
    if (st.Order >= run.estimate) out.At_Least(path + "stopband loss", fs, a, a_min - tol(fs));
  }
  // The estimate is the lowest order: one less misses B min somewhere.
  if (exact && st.Order == run.estimate - 1) {
    out.At_Most(path + "weakest stopband loss one order below the estimate", 0, weakest_stop, a_min + Exact_Tol_dB);
  }

  if (exact) {
    // The whole response against the closed form of the approximation, up
    // to where the solution of the network stops resolving the notch.
    const double eps2 = std::pow(10.0, a_max / 10) - 1;
    std::vector<double> all = f.pass;
    all.insert(all.end(), f.stop.begin(), f.stop.end());
    for (double fx : all) {
      const double ideal = Ideal_Attenuation_dB(st.Approximation, st.Order, eps2, Lowpass_Omega(st, fx));
      if (ideal > 150) continue;
      out.Near("exact: loss against the closed form", fx, loss(fx), ideal, Exact_Tol_dB * (1 + ideal / 10));
    }
  }
}

struct Ladder_Case {
  char kind;
  char approx;
  bool pi;
};

// LowPass_Chebyshev_Pi: every kind, approximation and form once.
std::string Name_Of(const Ladder_Case& c) {
  return test_names::Join({test_names::Kind_Word(c.kind), test_names::Approx_Word(c.approx), c.pi ? "Pi" : "T"});
}

void PrintTo(const Ladder_Case& c, std::ostream* os) { *os << Name_Of(c); }

class CircuitSimulationLadder : public ::testing::TestWithParam<Ladder_Case> {};

TEST_P(CircuitSimulationLadder, EveryPrintedLadderMeetsItsToleranceScheme) {
  const Ladder_Case& lc = GetParam();
  int designs = 0;
  for (const Typed_Scheme& s : Passive_Schemes) {
    for (int order = 2; order <= 9; ++order) {
      const std::optional<Passive_Run> run = Run_Passive(s, lc.kind, lc.approx, lc.pi, order);
      ASSERT_TRUE(run.has_value()) << "estimate refused a valid scheme";
      ++designs;
      std::ostringstream design;
      design << lc.kind << ' ' << lc.approx << ' ' << (lc.pi ? "Pi" : "T") << " N=" << order << " (estimate "
             << run->estimate << "), B max " << s.b_max << " dB, B min " << s.b_min << " dB, f " << s.f[0] << ' '
             << s.f[1] << ' ' << s.f[2] << ' ' << s.f[3] << ' ' << s.unit << ", Rs " << s.r_source
             << " ohm, R_Load " << run->state.R_Load << " (edit " << run->edit_rzat << ")";

      const Picture picture = Read_Picture(run->calls);
      Findings findings;
      Values printed;
      for (const auto& v : picture.values) printed[Name(v.letter, v.index)] = v.value;
      std::set<std::string> printed_names;
      for (const auto& [name, value] : printed) printed_names.insert(name);
      const std::set<std::string> expected = Expected_Passive_Names(lc.kind, lc.pi, order);
      if (printed_names != expected || picture.values.size() != expected.size() || picture.labels != expected) {
        findings.lines.push_back("printed values or drawn labels do not name the drawn elements");
      } else {
        const Values exact = Exact_Passive_Values(run->state);
        for (const auto& v : picture.values) {
          const double e = exact.at(Name(v.letter, v.index));
          if (!(std::abs(v.value - e) <= 0.5 * v.resolution * (1 + 1e-9) + 1e-12 * e)) {
            findings.Add("printed " + Name(v.letter, v.index) + " against the exact value " + std::to_string(e), 0,
                         v.value, "~", e);
          }
        }
        const std::optional<double> printed_load = Number_Of(run->edit_rzat);
        if (!printed_load || !(std::abs(*printed_load - run->state.R_Load) <= 0.005 + 1e-9 * run->state.R_Load)) {
          findings.lines.push_back("load edit " + run->edit_rzat + " is not R_Load to two decimals");
        } else {
          Rounding rounding{exact, run->state.R_Load, 0, {}};
          for (const auto& v : picture.values) rounding.half_steps[Name(v.letter, v.index)] = v.resolution / 2;
          rounding.half_steps["R_load"] = 0.005;  // the load edit's two decimals
          Check_Ladder(s, *run, exact, run->state.R_Load, nullptr, findings);
          Check_Ladder(s, *run, printed, *printed_load, &rounding, findings);
        }
      }
      EXPECT_TRUE(findings.lines.empty()) << Report(design.str(), picture, findings);
    }
  }
  RecordProperty("designs", designs);
}

std::vector<Ladder_Case> All_Ladders() {
  std::vector<Ladder_Case> cases;
  for (char kind : {Kind_Low_Pass, Kind_High_Pass, Kind_Band_Pass, Kind_Band_Stop}) {
    for (char approx : {Approx_Chebyshev, Approx_Butterworth}) {
      for (bool pi : {true, false}) cases.push_back({kind, approx, pi});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(CircuitLadders, CircuitSimulationLadder, ::testing::ValuesIn(All_Ladders()),
                         test_names::By_Name_Of{});

// ----------------------------------------------------------------- active

struct Active_Scheme {
  double b_max;
  double b_min;
  double f1, f2;
  const char* unit;
};

// clang-format off
constexpr Active_Scheme Active_Schemes[] = {
  // b max   b min   f1     f2    unit
  {-1.0,   -20,   1,     2,    "kHz"},
  {-0.5,   -40,   2,     5,    "Hz"},
  {-3.0,   -45,   0.3,   1.2,  "kHz"},
};
struct Equal_Texts { const char* gain; const char* hodn[3]; };
constexpr Equal_Texts Active_Entries[] = {
  {"2",  {"10", "10", "10"}},
  {"3",  {"10", "10", "10"}},
  {"10", {"10", "10", "10"}},
  {"2",  {"10", "22", "4.7"}},
  {"3",  {"10", "22", "4.7"}},
  {"10", {"10", "22", "4.7"}},
};
// clang-format on

int Sections_Of(int order) { return order >= 6 ? 3 : order >= 4 ? 2 : 1; }

// The op-amp section that position i belongs to; the first-order section
// (positions 3 and 5 of the odd orders) counts with the section behind it.
int Section_Of(int order, int i) {
  if (i <= 2 || (order == 3 && i == 3)) return 1;
  if (i <= 4 || (order == 5 && i == 5)) return 2;
  return 3;
}

struct Active_Run {
  DesignState state;
  int estimate = 0;
  std::vector<Text_Call> calls;
};

std::optional<Active_Run> Run_Active(const Active_Scheme& s, char kind, char approx, char layout,
                                     const Equal_Texts& entries, int order) {
  Active_Run run;
  DesignState& st = run.state;
  Form_Unit_Init(st);
  st.Filter_Type = Type_Active;
  st.Filter_Kind = kind;
  st.Approximation = approx;
  Set_Units(st, s.unit);
  st.B_Max_Saved = s.b_max;
  st.B_Max = -s.b_max;
  st.B_Min = -s.b_min;
  st.F1 = s.f1 * 1000, st.F2 = s.f2 * 1000, st.F3 = 300000, st.F4 = 400000;
  st.R_Source = 50;
  st.Max_Order = 6;
  const Order_Estimate estimate = Estimate_Order(st, approx, kind);
  if (estimate.Fault != Estimate_Fault::None) return std::nullopt;
  run.estimate = estimate.Order;
  st.Min_Order = estimate.Order;
  st.Order = order;
  st.Sections = Sections_Of(order);
  st.No_Solution = false;
  Design_Controls controls;
  controls.RadioButton_C_Checked = layout == Layout_Equal_C;
  controls.RadioButton_R_Checked = layout == Layout_Equal_R;
  controls.Edit_Hodn1_Text = entries.hodn[0];
  controls.Edit_Hodn2_Text = entries.hodn[1];
  controls.Edit_Hodn3_Text = entries.hodn[2];
  controls.Edit_Zesil_Text = entries.gain;
  const Design_Outcome outcome = Design_Filter(st, controls);
  if (outcome.Fault != Equal_Value_Fault::None) return std::nullopt;
  if (st.No_Solution) return run;

  Surface surface;
  Recording_Painter painter;
  surface.Set_Text_Painter(&painter);
  Clear_Image(surface);
  surface.Pen.Color = Colour_Black;
  (void)Draw_Active_Schema(surface, st, outcome.Edit_Zesil_Text.value_or(entries.gain));
  run.calls = painter.calls;
  return run;
}

// Physical values from the solved unknowns: solved element x_i/(V1·ω)
// (low-pass) or 1/(V1·x_i·ω) (high-pass), V1 being section 1's equal value;
// the equal element of a position is its own section's typed value.
Values Exact_Active_Values(const DesignState& st, char layout, const Equal_Texts& entries) {
  const bool hz = st.Freq_Unit == "Hz";
  const double unit = layout == Layout_Equal_R ? (hz ? 1e6 : 1e3) : (hz ? 1e-6 : 1e-9);
  const double w = 2 * std::numbers::pi * st.F_Ref * (hz ? 0.001 : 1);
  const double v1 = *Number_Of(entries.hodn[0]) * unit;
  const char solved = layout == Layout_Equal_R ? 'C' : 'R';
  Values v;
  for (int i = 1; i <= st.Order; ++i) {
    const double x = st.Active_Coef[i];
    v[Name(solved, i)] = st.Filter_Kind == Kind_High_Pass ? 1 / (v1 * x * w) : x / (v1 * w);
    v[Name(layout, i)] = *Number_Of(entries.hodn[Section_Of(st.Order, i) - 1]) * unit;
  }
  return v;
}

// The chain as drawn, left to right, numbers counting down from N:
//   odd N first: R_N in series to node f, C_N from f to ground (low-pass;
//     high-pass swaps R and C), loaded by the next section, no buffer;
//   each op-amp section with the numbers k, k-1, from its input node u:
//     low-pass:  R_k u→a, C_k a→out (feedback), R_(k-1) a→b, C_(k-1) b→ground
//     high-pass: C_k u→a, R_k a→out (feedback), C_(k-1) a→b, R_(k-1) b→ground
//     out = A·v(b), ideal; its output is the next section's u.
Circuit Build_Chain(bool high_pass, int n, const Values& v, double gain, int& output) {
  const char series = high_pass ? 'C' : 'R';
  const char across = high_pass ? 'R' : 'C';
  auto value = [&](char letter, int i) { return v.count(Name(letter, i)) ? v.at(Name(letter, i)) : 1.0; };
  Circuit c;
  c.source_node = c.New_Node();
  int u = c.source_node;
  int k = n;
  if (n % 2 == 1) {
    const int f = c.New_Node();
    c.Add(series, u, f, value(series, k), Name(series, k));
    c.Add(across, f, 0, value(across, k), Name(across, k));
    u = f;
    --k;
  }
  while (k >= 2) {
    const int a = c.New_Node(), b = c.New_Node(), out = c.New_Node();
    c.Add(series, u, a, value(series, k), Name(series, k));
    c.Add(across, a, out, value(across, k), Name(across, k));
    c.Add(series, a, b, value(series, k - 1), Name(series, k - 1));
    c.Add(across, b, 0, value(across, k - 1), Name(across, k - 1));
    c.amplifiers.push_back({b, out, gain});
    u = out;
    k -= 2;
  }
  output = u;
  return c;
}

void Check_Chain(const Active_Scheme& s, const Active_Run& run, const Values& values, double gain,
                 const Rounding* rounding_of, Findings& out) {
  const DesignState& st = run.state;
  const bool exact = rounding_of == nullptr;
  const int n = st.Order;
  const bool high_pass = st.Filter_Kind == Kind_High_Pass;
  int output = 0;
  const Circuit c = Build_Chain(high_pass, n, values, gain, output);
  // DC gain (low-pass) or high-frequency gain (high-pass) of the cascade.
  const double reference = std::pow(gain, Sections_Of(n));
  auto loss_of = [&](const Circuit& circuit, double f) {
    const auto v = circuit::Node_Voltages(circuit, 2 * std::numbers::pi * f);
    return -20 * std::log10(std::abs(v[static_cast<std::size_t>(output)]) / reference);
  };
  auto loss = [&](double f) { return loss_of(c, f); };
  int design_output = 0;
  const Circuit design = exact ? c : Build_Chain(high_pass, n, rounding_of->exact, rounding_of->exact_gain, design_output);
  auto rounding = [&](double f) {
    if (exact) return 0.0;
    const double at_design = Rounding_Bound(design, rounding_of->half_steps, [&](const Circuit& m) {
      const auto v = circuit::Node_Voltages(m, 2 * std::numbers::pi * f);
      return -20 * std::log10(std::abs(v[static_cast<std::size_t>(design_output)]) / reference);
    });
    const double at_print = Rounding_Bound(c, rounding_of->half_steps, [&](const Circuit& m) { return loss_of(m, f); });
    return 2 * std::max(at_design, at_print);
  };
  const double base_tol = exact ? Exact_Tol_dB : Printed_Tol_dB;
  const double hz = Hertz_Per_Unit(s.unit);
  const double fp = (high_pass ? s.f2 : s.f1) * hz;
  const double fs = (high_pass ? s.f1 : s.f2) * hz;
  auto at_omega = [&](double omega) { return high_pass ? fp / omega : fp * omega; };
  const double a_max = -s.b_max, a_min = -s.b_min;
  const double eps2 = std::pow(10.0, a_max / 10) - 1;
  const std::string path = exact ? "exact: " : "printed: ";

  std::vector<double> pass, stop;
  for (int j = 1; j <= 40; ++j) pass.push_back(at_omega(j / 40.0));
  for (double omega : Ripple_Peaks(n)) pass.push_back(at_omega(omega));
  for (double v : {1.0, 1.1, 1.25, 1.5, 2.0, 3.0, 5.0, 10.0}) stop.push_back(high_pass ? fs / v : fs * v);

  // Against the target polynomial: the closed form with 0 dB at Ω = 0 (or ∞).
  const double t0 = st.Approximation == Approx_Chebyshev && n % 2 == 0 ? 1 : 0;
  const double offset = 10 * std::log10(1 + eps2 * t0 * t0);
  std::vector<double> all = pass;
  all.insert(all.end(), stop.begin(), stop.end());
  for (double f : all) {
    const double omega = high_pass ? fp / f : f / fp;
    const double ideal = Ideal_Attenuation_dB(st.Approximation, n, eps2, omega) - offset;
    out.Near(path + "attenuation against the target response", f, loss(f), ideal,
             base_tol * (1 + std::abs(ideal) / 10) + rounding(f));
  }

  // The tolerance scheme, against the best point of the passband.
  double best = 0, best_f = 0;
  for (double f : pass) {
    const double a = loss(f);
    if (a < best) best = a, best_f = f;
  }
  const double best_rounding = best_f > 0 ? rounding(best_f) : 0;
  auto tol = [&](double f) { return base_tol + rounding(f) + best_rounding; };
  for (double f : pass) out.At_Most(path + "passband attenuation", f, loss(f) - best, a_max + tol(f));
  out.Near(path + "passband edge attenuation", fp, loss(fp) - best, a_max, tol(fp));
  double weakest_stop = 1e300;
  for (double f : stop) {
    const double a = loss(f) - best;
    weakest_stop = std::min(weakest_stop, a);
    if (n >= run.estimate) out.At_Least(path + "stopband attenuation", f, a, a_min - tol(f));
  }
  if (exact && n == run.estimate - 1) {
    out.At_Most(path + "weakest stopband attenuation one order below the estimate", fs, weakest_stop,
                a_min + Exact_Tol_dB);
  }
}

struct Chain_Case {
  char kind;
  char approx;
  char layout;
};

// LowPass_Chebyshev_EqualC: every kind, approximation and layout once.
std::string Name_Of(const Chain_Case& c) {
  return test_names::Join(
      {test_names::Kind_Word(c.kind), test_names::Approx_Word(c.approx), test_names::Layout_Word(c.layout)});
}

void PrintTo(const Chain_Case& c, std::ostream* os) { *os << Name_Of(c); }

class CircuitSimulationChain : public ::testing::TestWithParam<Chain_Case> {};

TEST_P(CircuitSimulationChain, EveryPrintedChainMeetsItsToleranceScheme) {
  const Chain_Case& cc = GetParam();
  int designs = 0, no_solution = 0;
  for (const Active_Scheme& s : Active_Schemes) {
    for (const Equal_Texts& entries : Active_Entries) {
      for (int order = 2; order <= 6; ++order) {
        const std::optional<Active_Run> run = Run_Active(s, cc.kind, cc.approx, cc.layout, entries, order);
        ASSERT_TRUE(run.has_value()) << "estimate or equal values refused";
        ++designs;
        if (run->state.No_Solution) {
          ++no_solution;
          continue;
        }
        std::ostringstream design;
        design << cc.kind << ' ' << cc.approx << " equal " << cc.layout << " N=" << order << " (estimate "
               << run->estimate << "), B max " << s.b_max << " dB, B min " << s.b_min << " dB, f " << s.f1 << ' '
               << s.f2 << ' ' << s.unit << ", gain " << entries.gain << ", equal " << entries.hodn[0] << ' '
               << entries.hodn[1] << ' ' << entries.hodn[2];

        const Picture picture = Read_Picture(run->calls);
        Findings findings;
        Values printed;
        for (const auto& v : picture.values) printed[Name(v.letter, v.index)] = v.value;
        std::set<std::string> printed_names, expected;
        for (const auto& [name, value] : printed) printed_names.insert(name);
        for (int i = 1; i <= order; ++i) expected.insert(Name('R', i)), expected.insert(Name('C', i));
        std::optional<double> printed_gain;
        for (const std::string& t : picture.texts) {
          if (t.rfind("(A=+", 0) == 0 && t.size() > 5) printed_gain = Number_Of(std::string_view(t).substr(4, t.size() - 5));
        }
        if (printed_names != expected || picture.values.size() != expected.size() || picture.labels != expected ||
            !printed_gain) {
          findings.lines.push_back("printed values, gain or drawn labels do not name the drawn elements");
        } else {
          const Values exact = Exact_Active_Values(run->state, cc.layout, entries);
          for (const auto& v : picture.values) {
            const double e = exact.at(Name(v.letter, v.index));
            if (!(std::abs(v.value - e) <= 0.5 * v.resolution * (1 + 1e-9) + 1e-12 * e)) {
              findings.Add("printed " + Name(v.letter, v.index) + " against the exact value", 0, v.value, "~", e);
            }
          }
          Rounding rounding{exact, 0, run->state.R_Source, {}};
          for (const auto& v : picture.values) rounding.half_steps[Name(v.letter, v.index)] = v.resolution / 2;
          Check_Chain(s, *run, exact, run->state.R_Source, nullptr, findings);
          Check_Chain(s, *run, printed, *printed_gain, &rounding, findings);
        }
        EXPECT_TRUE(findings.lines.empty()) << Report(design.str(), picture, findings);
      }
    }
  }
  RecordProperty("designs", designs);
  RecordProperty("no_solution", no_solution);
}

std::vector<Chain_Case> All_Chains() {
  std::vector<Chain_Case> cases;
  for (char kind : {Kind_Low_Pass, Kind_High_Pass}) {
    for (char approx : {Approx_Chebyshev, Approx_Butterworth}) {
      for (char layout : {Layout_Equal_C, Layout_Equal_R}) cases.push_back({kind, approx, layout});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(CircuitChains, CircuitSimulationChain, ::testing::ValuesIn(All_Chains()),
                         test_names::By_Name_Of{});

}  // namespace
