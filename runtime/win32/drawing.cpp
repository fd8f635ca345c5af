/*
 * Turns the portable descriptions into GDI terms and paints the controls that Windows leaves to
 * their owner. Measuring goes through a throwaway memory context, so it needs no window. The
 * painters leave their colours and modes set in the context they are given, so the caller has to
 * save and restore it.
 */
#include "runtime/win32/drawing.h"

#include <vector>

#include "runtime/look.h"

namespace runtime::win32 {
namespace {

// Gives what `measure` finds out about the screen.
auto onScreen(const auto& measure) {
  HDC context = CreateCompatibleDC(nullptr);
  const auto result = measure(context);
  DeleteDC(context);
  return result;
}

int CALLBACK stopAtFirst(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM) { return 0; }

// The enumeration gives 0 only if there was a font to stop at.
bool isInstalled(const LOGFONTW& font) {
  return onScreen([&](HDC context) {
    return EnumFontFamiliesW(context, font.lfFaceName, stopAtFirst, 0) == 0;
  });
}

void setFace(LOGFONTW& font, std::u16string_view face) {
  // Copies at most LF_FACESIZE - 1 characters and ends them with a null, so a long name is cut and
  // cannot overrun the array.
  lstrcpynW(font.lfFaceName, toWide(face).c_str(), LF_FACESIZE);
}

COLORREF toColorRef(Colour colour) {
  // Without the marker bit the value already is a COLORREF. With it, the remaining bits are an
  // index that GetSysColor looks up at each use.
  if ((colour & systemColourBit) == 0) return colour;
  return GetSysColor(static_cast<int>(colour & ~systemColourBit));
}

void fill(HDC context, const RECT& box, Colour colour) {
  FillRect(context, &box, useColours(context, black, colour));
}

}  // namespace

int screenDpi() {
  return onScreen([](HDC context) { return GetDeviceCaps(context, LOGPIXELSX); });
}

std::wstring toWide(std::u16string_view text) { return {text.begin(), text.end()}; }

RECT toRect(Rect pixels) {
  return {pixels.left, pixels.top, pixels.left + pixels.width, pixels.top + pixels.height};
}

OwnedFont toFont(const Font& font, int height) {
  NONCLIENTMETRICSW metrics{};
  // Windows tells the structure's version by its size, so the call fails unless this is set first.
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);

  LOGFONTW result = metrics.lfMessageFont;
  if (!font.face.empty()) {
    setFace(result, font.face);
    if (!isInstalled(result)) setFace(result, font.standIn);
  }
  // A negative height asks for the height of the characters; a positive one would include the
  // leading of the line.
  result.lfHeight = -height;
  result.lfWeight = font.style == FontStyle::Bold ? FW_BOLD : FW_NORMAL;
  result.lfItalic = font.style == FontStyle::Italic;
  result.lfCharSet = static_cast<BYTE>(font.characterSet);
  return OwnedFont(CreateFontIndirectW(&result));
}

int textWidth(const std::wstring& text, const OwnedFont& font) {
  return onScreen([&](HDC context) {
    SIZE size{};
    SelectObject(context, font.get());
    GetTextExtentPoint32W(context, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
  });
}

HBRUSH useColours(HDC context, Colour text, Colour back) {
  SetTextColor(context, toColorRef(text));
  SetBkColor(context, toColorRef(back));
  SetDCBrushColor(context, toColorRef(back));
  // A stock object, which nobody has to delete. Its colour belongs to the context, so no brush is
  // needed for each colour.
  return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

void paintButton(HDC context, const ControlDescription& button, bool pressed, bool focused) {
  const ButtonLook look = buttonLook(button, screenDpi(), pressed, focused);
  for (const auto& [box, colour] : look.fills) fill(context, toRect(box), colour);
  RECT box = toRect(look.captionBox);
  // Has to follow the fills, since each of them leaves the text colour black.
  SetTextColor(context, toColorRef(look.captionColour));
  SetBkMode(context, TRANSPARENT);
  DrawTextW(context, toWide(button.caption).c_str(), -1, &box,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void paintPicture(HDC context, const ControlDescription& pictureBox) {
  const int dpi = screenDpi();
  const Rect box = toPixels(pictureBox.box, dpi);
  fill(context, {0, 0, box.width, box.height}, pictureBox.backColour);

  // The file's own header leaves the rest misaligned, hence the copy.
  const Bytes file = pictureBox.picture;
  // The offset counts from the start of the file, but the copy starts after the 14 bytes of the
  // file header. An offset of 54 thus becomes index 40 below.
  const DWORD pixelsOffset = reinterpret_cast<const BITMAPFILEHEADER*>(file.data())->bfOffBits;
  const std::vector<unsigned char> bytes(file.begin() + sizeof(BITMAPFILEHEADER), file.end());
  const auto* info = reinterpret_cast<const BITMAPINFO*>(bytes.data());
  const int width = info->bmiHeader.biWidth;
  const int height = info->bmiHeader.biHeight;

  SetStretchBltMode(context, HALFTONE);
  // The picture grows with the dpi and not with its box: at twice standardDpi, 100 pixels become
  // 200. Where it does not reach, the fill stays visible.
  StretchDIBits(context, 0, 0, MulDiv(width, dpi, standardDpi), MulDiv(height, dpi, standardDpi), 0,
                0, width, height, &bytes[pixelsOffset - sizeof(BITMAPFILEHEADER)], info,
                DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace runtime::win32
