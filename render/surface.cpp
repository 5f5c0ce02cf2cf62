#include "render/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

// Pixel (x, y) is the unit square centred on (x, y); a shape paints the pixels
// whose centres lie inside it. A centre exactly on the boundary counts when the
// inside lies to its right (the boundary's outward normal points left) or,
// for a horizontal boundary, below it. The inside tests are done in integers
// (coordinates doubled where a half pixel occurs), so that the boundary cases
// come out exactly.

namespace {

using I64 = std::int64_t;
using I128 = __int128;

I64 Floor_Div(I64 a, I64 b) {  // b > 0
  I64 q = a / b;
  if ((a % b) != 0 && a < 0) --q;
  return q;
}

I64 Isqrt(I64 n) {  // floor(sqrt(n)), n >= 0
  if (n <= 0) return 0;
  I64 r = static_cast<I64>(std::sqrt(static_cast<double>(n)));
  while (r > 0 && static_cast<I128>(r) * r > n) --r;
  while (static_cast<I128>(r + 1) * (r + 1) <= n) ++r;
  return r;
}

struct Box {
  I64 left, top, right, bottom;
};

// Ellipses and arcs keep their corners within +-2^24, far beyond any picture,
// so that the products of squared half axes stay inside 128 bits.
I64 Limit(int v) { return std::clamp<I64>(v, -(I64{1} << 24), I64{1} << 24); }

Box Ordered(int x1, int y1, int x2, int y2) {
  return {std::min<I64>(x1, x2), std::min<I64>(y1, y2), std::max<I64>(x1, x2), std::max<I64>(y1, y2)};
}

// The ellipse inscribed in a box, in doubled coordinates relative to its
// centre: a pixel (x, y) sits at X = 2x - (left + right), Y = 2y - (top + bottom),
// and the half axes are A = right - left, B = bottom - top (twice the real ones).
struct Ellipse_Frame {
  I64 sum_x, sum_y;  // left + right, top + bottom
  I64 a, b;          // doubled half axes
  I64 X(I64 x) const { return 2 * x - sum_x; }
  I64 Y(I64 y) const { return 2 * y - sum_y; }
};

Box Limited(const Box& b) {
  return {Limit(static_cast<int>(b.left)), Limit(static_cast<int>(b.top)), Limit(static_cast<int>(b.right)),
          Limit(static_cast<int>(b.bottom))};
}

Ellipse_Frame Frame_Of(const Box& box) {
  return {box.left + box.right, box.top + box.bottom, box.right - box.left, box.bottom - box.top};
}

// Inside the ellipse of doubled half axes a, b by the boundary rule. On the
// curve the outward normal is (X/a^2, Y/b^2): it points left for X < 0 and
// straight up for X = 0, Y < 0.
bool Inside_Ellipse(I64 X, I64 Y, I64 a, I64 b) {
  if (a <= 0 || b <= 0) return false;
  const I128 lhs = static_cast<I128>(X) * X * b * b + static_cast<I128>(Y) * Y * a * a;
  const I128 rhs = static_cast<I128>(a) * a * b * b;
  if (lhs != rhs) return lhs < rhs;
  return X < 0 || (X == 0 && Y < 0);
}

// Nearest integer to (sum + sign * v) / 2 where v = q * sqrt(s) / p, a tie
// going away from the centre. floor((n + v) / 2) depends on v only through
// floor(v), which is computed exactly.
I64 Nearest_Crossing(I64 sum, int sign, I64 q, I64 s, I64 p) {
  const I64 fv = p > 0 ? Isqrt(static_cast<I64>(static_cast<I128>(q) * q * s / (static_cast<I128>(p) * p))) : 0;
  if (sign > 0) return Floor_Div(sum + 1 + fv, 2);
  return -Floor_Div(-sum + 1 + fv, 2);
}

// The raster part of a box grown by the pen width: all an outline can reach.
struct Scan {
  int x_lo, x_hi, y_lo, y_hi;
};

Scan Scan_Of(const Box& box, I64 w, int width, int height) {
  return {static_cast<int>(std::max<I64>(box.left - w, 0)), static_cast<int>(std::min<I64>(box.right + w, width - 1)),
          static_cast<int>(std::max<I64>(box.top - w, 0)), static_cast<int>(std::min<I64>(box.bottom + w, height - 1))};
}

// A set of pixels within one scan region, so that a small symbol costs only
// its own box and not the whole picture.
class Pixel_Mask {
 public:
  explicit Pixel_Mask(const Scan& scan)
      : scan_(scan),
        columns_(std::max(scan.x_hi - scan.x_lo + 1, 0)),
        bits_(static_cast<size_t>(columns_) * std::max(scan.y_hi - scan.y_lo + 1, 0)) {}
  void Add(I64 x, I64 y) {
    if (x < scan_.x_lo || y < scan_.y_lo || x > scan_.x_hi || y > scan_.y_hi) return;
    bits_[static_cast<size_t>(y - scan_.y_lo) * columns_ + static_cast<size_t>(x - scan_.x_lo)] = true;
  }
  bool Has(int x, int y) const {
    return bits_[static_cast<size_t>(y - scan_.y_lo) * columns_ + static_cast<size_t>(x - scan_.x_lo)];
  }

 private:
  Scan scan_;
  int columns_;
  std::vector<bool> bits_;
};

// Width-1 outline of an ellipse: in every column the pixel nearest to each
// crossing of the curve, and in every row the same. The column samples are
// connected where the curve is flat and the row samples where it is steep, so
// their union is an 8-connected ring through (cx +- a, cy) and (cx, cy +- b).
void Add_Thin_Outline(Pixel_Mask& mask, const Ellipse_Frame& f, int width, int height) {
  if (f.a < 0 || f.b < 0) return;
  // Columns with |X| <= a, limited to the raster.
  const I64 x_lo = std::max<I64>(Floor_Div(f.sum_x - f.a + 1, 2), 0);
  const I64 x_hi = std::min<I64>(Floor_Div(f.sum_x + f.a, 2), width - 1);
  for (I64 x = x_lo; x <= x_hi; ++x) {
    const I64 X = f.X(x);
    const I64 s = f.a * f.a - X * X;
    if (s < 0) continue;
    mask.Add(x, Nearest_Crossing(f.sum_y, +1, f.b, s, f.a));
    mask.Add(x, Nearest_Crossing(f.sum_y, -1, f.b, s, f.a));
  }
  const I64 y_lo = std::max<I64>(Floor_Div(f.sum_y - f.b + 1, 2), 0);
  const I64 y_hi = std::min<I64>(Floor_Div(f.sum_y + f.b, 2), height - 1);
  for (I64 y = y_lo; y <= y_hi; ++y) {
    const I64 Y = f.Y(y);
    const I64 s = f.b * f.b - Y * Y;
    if (s < 0) continue;
    mask.Add(Nearest_Crossing(f.sum_x, +1, f.a, s, f.b), y);
    mask.Add(Nearest_Crossing(f.sum_x, -1, f.a, s, f.b), y);
  }
}

// Outline of the pen width: for width 1 the thin ring; wider, the band between
// the ellipses whose half axes are w/2 longer and w/2 shorter, together with
// the thin ring so that very flat ellipses stay connected.
Pixel_Mask Ellipse_Outline(const Box& box, int pen_width, int width, int height) {
  Pixel_Mask mask(Scan_Of(box, pen_width, width, height));
  const Ellipse_Frame f = Frame_Of(box);
  Add_Thin_Outline(mask, f, width, height);
  if (pen_width >= 2) {
    const I64 w = pen_width;
    const I64 x_lo = std::max<I64>(box.left - w, 0), x_hi = std::min<I64>(box.right + w, width - 1);
    const I64 y_lo = std::max<I64>(box.top - w, 0), y_hi = std::min<I64>(box.bottom + w, height - 1);
    for (I64 y = y_lo; y <= y_hi; ++y) {
      for (I64 x = x_lo; x <= x_hi; ++x) {
        const I64 X = f.X(x), Y = f.Y(y);
        if (Inside_Ellipse(X, Y, f.a + w, f.b + w) && !Inside_Ellipse(X, Y, f.a - w, f.b - w)) mask.Add(x, y);
      }
    }
  }
  return mask;
}

// Direction of a point seen from a centre, in degrees counter-clockwise as on
// the screen (up is 90), in [0, 360). The axis directions come out exact.
double Screen_Angle(I64 dx, I64 dy_down) {
  const I64 dy = -dy_down;
  if (dx == 0 && dy == 0) return 0;
  if (dy == 0) return dx > 0 ? 0 : 180;
  if (dx == 0) return dy > 0 ? 90 : 270;
  const double theta = std::atan2(static_cast<double>(std::llabs(dy)), static_cast<double>(std::llabs(dx))) * (180.0 / std::numbers::pi);
  if (dy > 0) return dx > 0 ? theta : 180 - theta;
  return dx < 0 ? 180 + theta : 360 - theta;
}

int Sixteenths(double degrees) {
  const int a = static_cast<int>(std::lround(degrees * 16));
  return a >= 360 * 16 ? a - 360 * 16 : a;
}

// The raster holds 0xFFRRGGBB, the colours $00BBGGRR: red and blue change
// places, and the top byte, which a 32-bit RGB screen ignores, is kept full.
constexpr std::uint32_t Screen_Value(Colour colour) {
  return 0xFF000000u | ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}

constexpr Colour Colour_Of(std::uint32_t value) {
  return ((value & 0xFFu) << 16) | (value & 0xFF00u) | ((value >> 16) & 0xFFu);
}

// The pixels x with lo2 <= 2x < hi2, for bounds in doubled coordinates.
struct Span {
  I64 lo, hi;
  bool Empty() const { return lo > hi; }
};

Span Doubled_Span(I64 lo2, I64 hi2) { return {Floor_Div(lo2 + 1, 2), Floor_Div(hi2 + 1, 2) - 1}; }

// A band w wide across an axis-parallel line at c (for w = 1 just c): a
// centre on its edge counts on the side of the smaller coordinates only.
Span Band_Across(I64 c, I64 w) { return {c - w / 2, c + (w + 1) / 2 - 1}; }

}  // namespace

Surface::Surface(int width, int height)
    : width_(width), height_(height), raster_(static_cast<size_t>(width) * height, Screen_Value(Colour_White)) {}

Colour Surface::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Colour_White;
  return Colour_Of(raster_[static_cast<size_t>(y) * width_ + x]);
}

void Surface::Set_Pixel(int x, int y, Colour colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  raster_[static_cast<size_t>(y) * width_ + x] = Screen_Value(colour);
}

std::vector<Colour> Surface::Pixels() const {
  std::vector<Colour> colours(raster_.size());
  std::transform(raster_.begin(), raster_.end(), colours.begin(), Colour_Of);
  return colours;
}

void Surface::Fill_Row(int x, int y, int count, Colour colour) {
  Fill_Block(x, I64{x} + count - 1, y, y, colour);
}

void Surface::Fill_Block(I64 x_lo, I64 x_hi, I64 y_lo, I64 y_hi, Colour colour) {
  x_lo = std::max<I64>(x_lo, 0), x_hi = std::min<I64>(x_hi, width_ - 1);
  y_lo = std::max<I64>(y_lo, 0), y_hi = std::min<I64>(y_hi, height_ - 1);
  if (x_lo > x_hi || y_lo > y_hi) return;
  const auto columns = static_cast<size_t>(x_hi - x_lo + 1);
  const auto rows = static_cast<size_t>(y_hi - y_lo + 1);
  const auto stride = static_cast<size_t>(width_);
  std::uint32_t* const first = raster_.data() + static_cast<size_t>(y_lo) * stride + static_cast<size_t>(x_lo);
  const std::uint32_t value = Screen_Value(colour);
  // A wide block copies its first row down, which the library does at
  // memory speed; a narrow one is cheaper stored pixel by pixel.
  constexpr size_t Copied_From = 32;
  std::fill_n(first, columns, value);
  for (size_t row = 1; row < rows; ++row) {
    std::uint32_t* const line = first + row * stride;
    if (columns >= Copied_From)
      std::copy_n(first, columns, line);
    else
      std::fill_n(line, columns, value);
  }
}

void Surface::Line(int x1, int y1, int x2, int y2) {
  const I64 dx = I64{x2} - x1, dy = I64{y2} - y1;
  if (dx == 0 && dy == 0) return;  // the start is the left-out end point
  // Wider than this the band covers any raster; the cap keeps the squares below in range.
  const int w = std::clamp(Pen.Width, 1, 1 << 16);

  // Along an axis the line is a block. A thin one runs from the start up to
  // the end, which is left out; a wide band ends flat at both end points and
  // runs from the smaller up to the larger, which is left out.
  if (dx == 0 || dy == 0) {
    const bool horizontal = dy == 0;
    const I64 from = horizontal ? x1 : y1, to = horizontal ? x2 : y2;
    const Span along = w >= 2 ? Span{std::min(from, to), std::max(from, to) - 1}
                       : from < to ? Span{from, to - 1}
                                   : Span{to + 1, from};
    const Span across = Band_Across(horizontal ? y1 : x1, w);
    if (horizontal)
      Fill_Block(along.lo, along.hi, across.lo, across.hi, Pen.Color);
    else
      Fill_Block(across.lo, across.hi, along.lo, along.hi, Pen.Color);
    return;
  }

  if (w == 1) {
    // Step along the longer axis from the start; the shorter coordinate is
    // rounded to nearest, a tie going away from the start. Step n, the end
    // point, is left out.
    const bool x_major = std::llabs(dx) >= std::llabs(dy);
    const I64 n = x_major ? std::llabs(dx) : std::llabs(dy);
    const I64 minor = x_major ? std::llabs(dy) : std::llabs(dx);
    const I64 major_step = x_major ? (dx > 0 ? 1 : -1) : (dy > 0 ? 1 : -1);
    const I64 minor_step = x_major ? (dy >= 0 ? 1 : -1) : (dx >= 0 ? 1 : -1);
    const I64 major0 = x_major ? x1 : y1, minor0 = x_major ? y1 : x1;
    const I64 limit = x_major ? width_ : height_;
    const I64 other_limit = x_major ? height_ : width_;
    // Only the steps whose major coordinate lies on the raster matter.
    I64 i_lo = 0, i_hi = n - 1;
    if (major_step > 0) {
      i_lo = std::max<I64>(i_lo, -major0);
      i_hi = std::min<I64>(i_hi, limit - 1 - major0);
    } else {
      i_lo = std::max<I64>(i_lo, major0 - (limit - 1));
      i_hi = std::min<I64>(i_hi, major0);
    }
    if (i_lo > i_hi) return;
    // Offset of step i: floor((2 i minor + n) / 2n), carried from step to
    // step as quotient and remainder; 2 minor <= 2n, so one carry at most.
    const I128 start = static_cast<I128>(2) * i_lo * minor + n;
    const I64 twice_n = 2 * n;
    I64 off = static_cast<I64>(start / twice_n);
    I64 rest = static_cast<I64>(start % twice_n);
    const std::uint32_t value = Screen_Value(Pen.Color);
    for (I64 i = i_lo; i <= i_hi; ++i) {
      const I64 major = major0 + i * major_step;
      const I64 other = minor0 + off * minor_step;
      if (other >= 0 && other < other_limit) {
        const I64 x = x_major ? major : other, y = x_major ? other : major;
        raster_[static_cast<size_t>(y) * width_ + static_cast<size_t>(x)] = value;
      }
      rest += 2 * minor;
      if (rest >= twice_n) rest -= twice_n, ++off;
    }
    return;
  }

  // A band w wide centred on the segment with flat ends. For P - start = (px, py):
  // along = P.d runs 0..|d|^2 between the ends; cross = d x P, the band holds
  // |cross| <= w |d| / 2, compared squared to stay in integers.
  const I128 l2 = static_cast<I128>(dx) * dx + static_cast<I128>(dy) * dy;
  const I128 side_limit = static_cast<I128>(w) * w * l2;
  const I128 cross_bound = static_cast<I128>(w) * (std::llabs(dx) + std::llabs(dy));  // >= w |d| / 2
  // Which boundary centres count, from the outward normal of each side:
  // start cap -d, end cap +d, side cross > 0 (-dy, dx), side cross < 0 (dy, -dx).
  const bool start_counts = dx > 0 || (dx == 0 && dy > 0);
  const bool end_counts = dx < 0 || (dx == 0 && dy < 0);
  const bool plus_counts = dy > 0 || (dy == 0 && dx < 0);
  const bool minus_counts = dy < 0 || (dy == 0 && dx > 0);

  const I64 reach = w;  // the band lies within w of the segment's box
  const I64 x_lo = std::max<I64>(std::min<I64>(x1, x2) - reach, 0);
  const I64 x_hi = std::min<I64>(std::max<I64>(x1, x2) + reach, width_ - 1);
  const I64 y_lo = std::max<I64>(std::min<I64>(y1, y2) - reach, 0);
  const I64 y_hi = std::min<I64>(std::max<I64>(y1, y2) + reach, height_ - 1);
  for (I64 y = y_lo; y <= y_hi; ++y) {
    for (I64 x = x_lo; x <= x_hi; ++x) {
      const I64 px = x - x1, py = y - y1;
      const I128 along = static_cast<I128>(px) * dx + static_cast<I128>(py) * dy;
      if (along < 0 || along > l2) continue;
      if (along == 0 && !start_counts) continue;
      if (along == l2 && !end_counts) continue;
      const I128 cross = static_cast<I128>(dx) * py - static_cast<I128>(dy) * px;
      if (cross > cross_bound || -cross > cross_bound) continue;
      const I128 c2 = static_cast<I128>(4) * cross * cross;
      if (c2 > side_limit) continue;
      if (c2 == side_limit && !(cross > 0 ? plus_counts : minus_counts)) continue;
      Set_Pixel(static_cast<int>(x), static_cast<int>(y), Pen.Color);
    }
  }
}

void Surface::Rectangle(int x1, int y1, int x2, int y2) {
  const Box box = Ordered(x1, y1, x2, y2);
  if (Brush.Style == Brush_Style::Solid) Fill_Block(box.left, box.right - 2, box.top, box.bottom - 2, Brush.Color);

  // The pen band along the closed path through the centres (left, top) and
  // (right - 1, bottom - 1) with mitred corners is the outer box, grown by w/2,
  // less the inner box, shrunk by w/2. In doubled coordinates both are
  // half-open: a centre on a left or top side belongs to the box it bounds.
  const I64 w = std::clamp(Pen.Width, 1, 1 << 16);
  const I64 l2 = 2 * box.left, r2 = 2 * (box.right - 1), t2 = 2 * box.top, b2 = 2 * (box.bottom - 1);
  const Span outer_x = Doubled_Span(l2 - w, r2 + w), outer_y = Doubled_Span(t2 - w, b2 + w);
  const Span inner_x = Doubled_Span(l2 + w, r2 - w), inner_y = Doubled_Span(t2 + w, b2 - w);
  if (inner_x.Empty() || inner_y.Empty()) {
    Fill_Block(outer_x.lo, outer_x.hi, outer_y.lo, outer_y.hi, Pen.Color);
    return;
  }
  Fill_Block(outer_x.lo, outer_x.hi, outer_y.lo, inner_y.lo - 1, Pen.Color);
  Fill_Block(outer_x.lo, inner_x.lo - 1, inner_y.lo, inner_y.hi, Pen.Color);
  Fill_Block(inner_x.hi + 1, outer_x.hi, inner_y.lo, inner_y.hi, Pen.Color);
  Fill_Block(outer_x.lo, outer_x.hi, inner_y.hi + 1, outer_y.hi, Pen.Color);
}

void Surface::Ellipse(int x1, int y1, int x2, int y2) {
  const Box box = Limited(Ordered(x1, y1, x2, y2));
  if (Brush.Style == Brush_Style::Solid) {
    const Ellipse_Frame f = Frame_Of(box);
    const I64 x_lo = std::max<I64>(box.left, 0), x_hi = std::min<I64>(box.right, width_ - 1);
    const I64 y_lo = std::max<I64>(box.top, 0), y_hi = std::min<I64>(box.bottom, height_ - 1);
    for (I64 y = y_lo; y <= y_hi; ++y)
      for (I64 x = x_lo; x <= x_hi; ++x)
        if (Inside_Ellipse(f.X(x), f.Y(y), f.a, f.b)) Set_Pixel(static_cast<int>(x), static_cast<int>(y), Brush.Color);
  }
  const int w = std::clamp(Pen.Width, 1, 1 << 16);
  const Pixel_Mask outline = Ellipse_Outline(box, w, width_, height_);
  const Scan scan = Scan_Of(box, w, width_, height_);
  for (int y = scan.y_lo; y <= scan.y_hi; ++y)
    for (int x = scan.x_lo; x <= scan.x_hi; ++x)
      if (outline.Has(x, y)) Set_Pixel(x, y, Pen.Color);
}

// An arc paints those pixels of the ellipse's outline (as Ellipse would draw it
// with this pen) whose direction from the centre C lies within the sweep,
// both ends included. Directions are measured at C exactly; only the start and
// end directions are rounded to 1/16 degree.
void Surface::Arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) {
  const I64 cx = (I64{x1} + x2) / 2, cy = (I64{y1} + y2) / 2;  // div truncates
  const int a1 = Sixteenths(Screen_Angle(sx - cx, sy - cy));
  const int a2 = Sixteenths(Screen_Angle(ex - cx, ey - cy));
  const int sweep = a2 >= a1 ? a2 - a1 : a2 - a1 + 360 * 16;
  const double start = a1 / 16.0, span = sweep / 16.0;

  const Box box = Limited(Ordered(x1, y1, x2, y2));
  const int w = std::clamp(Pen.Width, 1, 1 << 16);
  const Pixel_Mask outline = Ellipse_Outline(box, w, width_, height_);
  const Scan scan = Scan_Of(box, w, width_, height_);
  for (int y = scan.y_lo; y <= scan.y_hi; ++y) {
    for (int x = scan.x_lo; x <= scan.x_hi; ++x) {
      if (!outline.Has(x, y)) continue;
      double rel = Screen_Angle(x - cx, y - cy) - start;
      if (rel < 0) rel += 360;
      if (rel <= span) Set_Pixel(x, y, Pen.Color);
    }
  }
}

void Surface::TextOut(int x, int y, std::string_view text) {
  if (painter_ != nullptr) painter_->Paint_Text(*this, x, y, text);
}

void Surface::Refresh() {
  if (refresh_) refresh_();
}
