#pragma once
// The picture surface: a raster of 24-bit colours with the drawing state of a
// canvas (pen, brush) and its drawing operations. Glyphs come from outside
// through a Text_Painter; everything else is painted here.

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

// Colours as $00BBGGRR.
using Colour = std::uint32_t;
inline constexpr Colour Colour_Black = 0x000000;
inline constexpr Colour Colour_White = 0xFFFFFF;
inline constexpr Colour Colour_Red = 0x0000FF;
inline constexpr Colour Colour_Yellow = 0x00FFFF;
inline constexpr Colour Colour_Pink = 0x7777FF;

inline constexpr int Picture_Width = 628;
inline constexpr int Picture_Height = 178;

class Surface;

// Paints the glyphs of one line of UTF-8 text with the top left corner of its
// line box at (x, y); only glyph pixels change.
class Text_Painter {
 public:
  virtual ~Text_Painter() = default;
  virtual void Paint_Text(Surface& surface, int x, int y, std::string_view text) = 0;
};

enum class Brush_Style { Solid, Clear };

struct Pen_State {
  Colour Color = Colour_Black;
  int Width = 1;
};

struct Brush_State {
  Colour Color = Colour_White;
  Brush_Style Style = Brush_Style::Solid;
};

class Surface {
 public:
  explicit Surface(int width = Picture_Width, int height = Picture_Height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Outside the raster: Pixel gives white, Set_Pixel does nothing.
  Colour Pixel(int x, int y) const;
  void Set_Pixel(int x, int y, Colour colour);
  // Every pixel, row by row.
  std::vector<Colour> Pixels() const;

  // Paints count pixels of row y from column x on; what falls outside the
  // raster is cut off.
  void Fill_Row(int x, int y, int count, Colour colour);

  // The raster as a screen takes it, Width() values a row, each 0xFFRRGGBB:
  // the byte order of a 32-bit display, so that showing it needs no
  // conversion.
  std::span<const std::uint32_t> Screen_Pixels() const { return raster_; }

  // The drawing state; it holds across routines until set again.
  Pen_State Pen;
  Brush_State Brush;

  void Line(int x1, int y1, int x2, int y2);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);
  void Arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey);
  void TextOut(int x, int y, std::string_view text);
  void Refresh();

  // Not owned; without a painter TextOut paints nothing.
  void Set_Text_Painter(Text_Painter* painter) { painter_ = painter; }
  void Set_Refresh_Handler(std::function<void()> handler) { refresh_ = std::move(handler); }

 private:
  // Columns x_lo..x_hi of rows y_lo..y_hi, cut to the raster.
  void Fill_Block(std::int64_t x_lo, std::int64_t x_hi, std::int64_t y_lo, std::int64_t y_hi, Colour colour);

  int width_;
  int height_;
  std::vector<std::uint32_t> raster_;
  Text_Painter* painter_ = nullptr;
  std::function<void()> refresh_;
};
