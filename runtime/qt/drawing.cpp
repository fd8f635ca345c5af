#include "runtime/qt/drawing.h"

#include <QPainter>

#include "runtime/look.h"

namespace runtime::qt {

QString toQString(std::u16string_view text) { return QStringView(text).toString(); }

QRect toQRect(Rect pixels) { return {pixels.left, pixels.top, pixels.width, pixels.height}; }

QColor toQColor(Colour colour) {
  // There are no system colours here, and white stands in for them.
  const auto [red, green, blue] = channels((colour & systemColourBit) != 0 ? white : colour);
  return {red, green, blue};
}

QFont toQFont(const Font& font, int height) {
  QFont result;
  if (!font.face.empty()) result.setFamilies({toQString(font.face), toQString(font.standIn)});
  result.setPixelSize(height);
  result.setBold(font.style == FontStyle::Bold);
  result.setItalic(font.style == FontStyle::Italic);
  return result;
}

QIcon toQIcon(std::span<const Bytes> images) {
  QIcon icon;
  for (const Bytes file : images) icon.addPixmap(QPixmap::fromImage(QImage::fromData(file, "PNG")));
  return icon;
}

QPalette lightPalette() {
  QPalette palette(toQColor(formColour));
  palette.setColor(QPalette::Highlight, QColor(0, 102, 204));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  return palette;
}

void paintButton(QPainter& painter, const ControlDescription& button, bool pressed, bool focused) {
  const ButtonLook look = buttonLook(button, standardDpi, pressed, focused);
  for (const auto& [box, colour] : look.fills) painter.fillRect(toQRect(box), toQColor(colour));
  painter.setPen(toQColor(look.captionColour));
  painter.drawText(toQRect(look.captionBox), Qt::AlignCenter, toQString(button.caption));
}

void paintPicture(QPainter& painter, const ControlDescription& pictureBox) {
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(0, 0, QImage::fromData(pictureBox.picture, "BMP"));
}

}  // namespace runtime::qt
