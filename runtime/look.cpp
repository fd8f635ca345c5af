#include "runtime/look.h"

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

constexpr int twipsPerInch = 1440;
constexpr int pointsPerInch = 72;

int toPixels(int twips, int dpi) { return (twips * dpi + twipsPerInch / 2) / twipsPerInch; }

Colour darkened(Colour colour, int percent) {
  const auto [red, green, blue] = channels(colour);
  const auto dim = [=](int channel) {
    return static_cast<Colour>(channel * (100 - percent) / 100);
  };
  return dim(red) | dim(green) << 8 | dim(blue) << 16;
}

// Black or white, whichever has the higher contrast ratio against `back`.
Colour contrasting(Colour back) {
  const auto [red, green, blue] = channels(back);
  const auto linear = [](int channel) { return std::pow(channel / 255.0, 2.2); };
  const double luminance = 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
  return (luminance + 0.05) / 0.05 >= 1.05 / (luminance + 0.05) ? black : white;
}

}  // namespace

Channels channels(Colour colour) {
  const auto byte = [=](int index) { return static_cast<int>(colour >> (8 * index) & 0xFF); };
  return {byte(0), byte(1), byte(2)};
}

Rect toPixels(Rect twips, int dpi) {
  const int left = toPixels(twips.left, dpi);
  const int top = toPixels(twips.top, dpi);
  return {left, top, toPixels(twips.left + twips.width, dpi) - left,
          toPixels(twips.top + twips.height, dpi) - top};
}

int fontHeight(const Font& font, int dpi) {
  return static_cast<int>(std::lround(font.points * dpi / pointsPerInch));
}

int fittedFontHeight(const ControlDescription& control, int dpi,
                     const std::function<int(int)>& textWidth) {
  const int room = toPixels(control.box, dpi).width;
  int height = fontHeight(control.font, dpi);
  while (height > 1 && textWidth(height) >= room) --height;
  return height;
}

ButtonLook buttonLook(const ControlDescription& button, int dpi, bool pressed, bool focused) {
  const Rect box = toPixels(button.box, dpi);
  const int line = std::max(1, dpi / standardDpi);
  const auto inset = [&](int lines) {
    const int margin = lines * line;
    return Rect{margin, margin, box.width - 2 * margin, box.height - 2 * margin};
  };
  const Colour face = darkened(button.backColour, pressed ? 25 : 0);
  const Colour ink = contrasting(button.backColour);
  const int shift = pressed ? line : 0;

  return {.fills = {{inset(0), darkened(button.backColour, 50)},
                    {inset(1), face},
                    {inset(3), focused ? ink : face},
                    {inset(4), face}},
          .captionBox = {shift, shift, box.width, box.height},
          .captionColour = ink};
}

}  // namespace runtime
