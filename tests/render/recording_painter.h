#pragma once
// A text painter for tests: it records every text with its place, and can
// paint one marker pixel per byte so that tests can see that text leaves
// everything else as it was.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "render/surface.h"

struct Text_Call {
  int x = 0;
  int y = 0;
  std::string text;
  bool operator==(const Text_Call&) const = default;
};

// A failing comparison of recorded texts shows where and what, not bytes.
inline void PrintTo(const Text_Call& call, std::ostream* os) {
  *os << "(" << call.x << ", " << call.y << ") \"" << call.text << "\"";
}

class Recording_Painter : public Text_Painter {
 public:
  std::vector<Text_Call> calls;
  std::optional<Colour> marker;  // when set, byte i paints pixel (x + i, y)

  void Paint_Text(Surface& surface, int x, int y, std::string_view text) override {
    calls.push_back({x, y, std::string(text)});
    if (!marker) return;
    for (int i = 0; i < static_cast<int>(text.size()); ++i) surface.Set_Pixel(x + i, y, *marker);
  }
};
