#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QRect>
#include <QString>

#include "runtime/description.h"

// Qt scales everything to the screen by itself, so this back end always works at standardDpi.
namespace runtime::qt {

QString toQString(std::u16string_view text);
QRect toQRect(Rect pixels);
QColor toQColor(Colour colour);
QFont toQFont(const Font& font, int height);
QIcon toQIcon(std::span<const Bytes> images);
QPalette lightPalette();

void paintButton(QPainter& painter, const ControlDescription& button, bool pressed, bool focused);
void paintPicture(QPainter& painter, const ControlDescription& pictureBox);

}  // namespace runtime::qt
