#pragma once

#include <functional>
#include <vector>

#include "runtime/description.h"

// Every decision about looks that two back ends could otherwise make differently.
namespace runtime {

inline constexpr int standardDpi = 96;

struct Channels {
  int red, green, blue;
};

Channels channels(Colour colour);

// Rounds the edges and not the size, so that boxes that touch in twips touch in pixels too.
Rect toPixels(Rect twips, int dpi);

int fontHeight(const Font& font, int dpi);

// The height of the control's font in pixels, lowered until its text is seen whole.
// `textWidth` measures that text at a given height.
int fittedFontHeight(const ControlDescription& control, int dpi,
                     const std::function<int(int)>& textWidth);

// A button is painted as `fills`, in order, and then its caption centred in `captionBox`.
struct ButtonLook {
  struct Fill {
    Rect box;
    Colour colour;
  };
  std::vector<Fill> fills;
  Rect captionBox;
  Colour captionColour;
};

ButtonLook buttonLook(const ControlDescription& button, int dpi, bool pressed, bool focused);

}  // namespace runtime
