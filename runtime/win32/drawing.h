/*
 * Declares the GDI helpers for converting text, boxes and fonts, for measuring, and for painting
 * buttons and pictures.
 */
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

#include "runtime/description.h"

namespace runtime::win32 {

// Lets a unique_ptr own a font handle. The font must outlive each control and context that still
// uses it.
struct FontDeleter {
  void operator()(HFONT font) const { DeleteObject(font); }
};
using OwnedFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

int screenDpi();

std::wstring toWide(std::u16string_view text);
RECT toRect(Rect pixels);
OwnedFont toFont(const Font& font, int height);
int textWidth(const std::wstring& text, const OwnedFont& font);

// Sets the context's colours, and gives the brush for the background.
HBRUSH useColours(HDC context, Colour text, Colour back);

void paintButton(HDC context, const ControlDescription& button, bool pressed, bool focused);
void paintPicture(HDC context, const ControlDescription& pictureBox);

}  // namespace runtime::win32
