#pragma once
// A small linear circuit model for the end-to-end checks: two-terminal R, L
// and C elements and ideal voltage-controlled voltage sources (op-amps of
// gain +A), driven by an ideal 1 V source and solved by modified nodal
// analysis at one angular frequency. Also reads a printed value line back
// into ohms, henries or farads.

#include <charconv>
#include <cmath>
#include <complex>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace circuit {

using Complex = std::complex<double>;

// Node 0 is ground.
struct Element {
  char kind = 'R';  // 'R', 'L' or 'C'
  int a = 0;
  int b = 0;
  double value = 0;
  std::string name;  // "L3" for a printed element, empty for the terminations
};

// v(output) = gain · v(input): infinite input impedance, zero output impedance.
struct Amplifier {
  int input = 0;
  int output = 0;
  double gain = 1;
};

struct Circuit {
  int nodes = 0;
  int source_node = 0;  // held at 1 V against ground
  std::vector<Element> elements;
  std::vector<Amplifier> amplifiers;

  int New_Node() { return ++nodes; }
  void Add(char kind, int a, int b, double value, std::string name = {}) {
    elements.push_back({kind, a, b, value, std::move(name)});
  }
};

inline Complex Admittance(const Element& e, double omega) {
  const Complex s(0, omega);
  if (e.kind == 'L') return 1.0 / (s * e.value);
  if (e.kind == 'C') return s * e.value;
  return 1.0 / e.value;
}

// Node voltages 0..nodes (index 0, ground, is 0). Unknowns: the node
// voltages, then the current of the source and of each amplifier output.
inline std::vector<Complex> Node_Voltages(const Circuit& c, double omega) {
  const int n = c.nodes;
  const int m = n + 1 + static_cast<int>(c.amplifiers.size());
  std::vector<std::vector<Complex>> a(static_cast<std::size_t>(m), std::vector<Complex>(m + 1, 0.0));
  auto at = [&](int r, int col) -> Complex& { return a[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)]; };
  auto stamp = [&](int node_r, int node_c, Complex y) {
    if (node_r > 0 && node_c > 0) at(node_r - 1, node_c - 1) += y;
  };
  for (const Element& e : c.elements) {
    const Complex y = Admittance(e, omega);
    stamp(e.a, e.a, y);
    stamp(e.b, e.b, y);
    stamp(e.a, e.b, -y);
    stamp(e.b, e.a, -y);
  }
  at(c.source_node - 1, n) += 1.0;
  at(n, c.source_node - 1) += 1.0;
  at(n, m) = 1.0;
  for (std::size_t j = 0; j < c.amplifiers.size(); ++j) {
    const Amplifier& amp = c.amplifiers[j];
    const int row = n + 1 + static_cast<int>(j);
    at(amp.output - 1, row) += 1.0;
    at(row, amp.output - 1) += 1.0;
    at(row, amp.input - 1) -= amp.gain;
  }
  // Gaussian elimination with partial pivoting.
  for (int k = 0; k < m; ++k) {
    int pivot = k;
    for (int r = k + 1; r < m; ++r) {
      if (std::abs(at(r, k)) > std::abs(at(pivot, k))) pivot = r;
    }
    std::swap(a[static_cast<std::size_t>(k)], a[static_cast<std::size_t>(pivot)]);
    for (int r = k + 1; r < m; ++r) {
      const Complex f = at(r, k) / at(k, k);
      if (f == 0.0) continue;
      for (int col = k; col <= m; ++col) at(r, col) -= f * at(k, col);
    }
  }
  std::vector<Complex> x(static_cast<std::size_t>(m));
  for (int k = m - 1; k >= 0; --k) {
    Complex sum = at(k, m);
    for (int col = k + 1; col < m; ++col) sum -= at(k, col) * x[static_cast<std::size_t>(col)];
    x[static_cast<std::size_t>(k)] = sum / at(k, k);
  }
  std::vector<Complex> v(static_cast<std::size_t>(n) + 1, 0.0);
  for (int k = 1; k <= n; ++k) v[static_cast<std::size_t>(k)] = x[static_cast<std::size_t>(k) - 1];
  return v;
}

// One printed line "C1=  6.441 µF" read back. resolution: the value of one
// unit of the last printed decimal.
struct Printed_Value {
  char letter = 0;
  int index = 0;
  double value = 0;
  double resolution = 0;
};

inline std::optional<double> Prefix_Factor(std::string_view prefix) {
  if (prefix.empty()) return 1.0;
  if (prefix == "p") return 1e-12;
  if (prefix == "n") return 1e-9;
  if (prefix == "\u00B5") return 1e-6;
  if (prefix == "m") return 1e-3;
  if (prefix == "k") return 1e3;
  if (prefix == "M") return 1e6;
  if (prefix == "G") return 1e9;
  return std::nullopt;
}

// Nothing for a text that is not a value line, or whose unit does not belong
// to its letter.
inline std::optional<Printed_Value> Read_Value_Line(std::string_view text) {
  if (text.size() < 4) return std::nullopt;
  Printed_Value p;
  p.letter = text[0];
  std::string_view base;
  if (p.letter == 'L') base = "H";
  else if (p.letter == 'C') base = "F";
  else if (p.letter == 'R') base = "\u03A9";
  else return std::nullopt;
  const char* pos = text.data() + 1;
  const char* end = text.data() + text.size();
  auto [after_index, ec] = std::from_chars(pos, end, p.index);
  if (ec != std::errc{} || after_index == end || *after_index != '=') return std::nullopt;
  pos = after_index + 1;
  while (pos < end && *pos == ' ') ++pos;
  double number = 0;
  auto [after_number, ec2] = std::from_chars(pos, end, number);
  if (ec2 != std::errc{} || after_number == end || *after_number != ' ') return std::nullopt;
  std::string_view unit(after_number + 1, static_cast<std::size_t>(end - after_number - 1));
  double factor = 1;
  constexpr std::string_view power = "\u00D710^";
  if (unit.substr(0, power.size()) == power) {
    int exponent = 0;
    const char* e_begin = unit.data() + power.size();
    auto [after_exp, ec3] = std::from_chars(e_begin, unit.data() + unit.size(), exponent);
    if (ec3 != std::errc{} || std::string_view(after_exp, static_cast<std::size_t>(unit.data() + unit.size() - after_exp)) !=
                                  " " + std::string(base)) {
      return std::nullopt;
    }
    factor = std::pow(10.0, exponent);
  } else {
    if (unit.size() < base.size() || unit.substr(unit.size() - base.size()) != base) return std::nullopt;
    const std::optional<double> f = Prefix_Factor(unit.substr(0, unit.size() - base.size()));
    if (!f) return std::nullopt;
    factor = *f;
  }
  p.value = number * factor;
  p.resolution = 0.001 * factor;
  return p;
}

}  // namespace circuit
