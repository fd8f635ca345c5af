#include "runtime/qt/controls.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <limits>

#include "runtime/look.h"
#include "runtime/qt/drawing.h"

namespace runtime::qt {
namespace {

// Gives the widget to its parent, beneath the earlier ones, looking as described.
template <class Widget>
Widget& place(Widget* widget, QWidget& parent, const ControlDescription& control) {
  widget->setParent(&parent);
  widget->lower();
  widget->setObjectName(toQString(control.name.text));
  widget->setGeometry(toQRect(toPixels(control.box, standardDpi)));
  widget->setFont(toQFont(control.font, fontHeight(control.font, standardDpi)));
  QPalette palette = widget->palette();
  palette.setColor(widget->foregroundRole(), toQColor(control.textColour));
  palette.setColor(widget->backgroundRole(), toQColor(control.backColour));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
  return *widget;
}

class QtButton : public QPushButton {
 public:
  explicit QtButton(const ControlDescription& control)
      : QPushButton(toQString(control.caption)), control_(control) {}

 private:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    paintButton(painter, control_, isDown(), hasFocus());
  }

  bool event(QEvent* event) override {
    const auto* key = dynamic_cast<QKeyEvent*>(event);
    if (key == nullptr || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
      return QPushButton::event(event);
    // Enter acts as Space: it clicks on release. On a busy X11, a key repeat can pass for one.
    QKeyEvent space(key->type(), Qt::Key_Space, key->modifiers(), {}, key->isAutoRepeat());
    return QPushButton::event(&space);
  }

  const ControlDescription& control_;
};

class QtTextBox : public TextBox {
 public:
  QtTextBox(QWidget& parent, const ControlDescription& control)
      : TextBox(control.name), widget_(place(new QLineEdit, parent, control)) {
    widget_.setMaxLength(std::numeric_limits<int>::max());
  }

 private:
  ResultCode readText(std::u16string& text) const override {
    text = widget_.text().toStdU16String();
    return success;
  }

  ResultCode writeText(std::u16string_view text) override {
    widget_.setText(toQString(text));
    return success;
  }

  QLineEdit& widget_;
};

class QtLabel : public Label {
 public:
  QtLabel(QWidget& parent, const ControlDescription& control)
      : Label(control.name), control_(control), widget_(place(new QLabel, parent, control)) {
    widget_.setTextFormat(Qt::PlainText);
    widget_.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }

 private:
  ResultCode writeCaption(std::u16string_view caption) override {
    const QString text = toQString(caption);
    const int fitted = fittedFontHeight(control_, standardDpi, [&](int height) {
      return QFontMetrics(toQFont(control_.font, height)).horizontalAdvance(text);
    });
    widget_.setFont(toQFont(control_.font, fitted));
    widget_.setText(text);
    return success;
  }

  const ControlDescription& control_;
  QLabel& widget_;
};

class QtPictureBox : public QLabel {
 public:
  explicit QtPictureBox(const ControlDescription& control) : control_(control) {
    setFocusPolicy(Qt::TabFocus);
  }

 private:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    paintPicture(painter, control_);
  }

  const ControlDescription& control_;
};

}  // namespace

void createButton(QWidget& parent, const ControlDescription& control,
                  std::function<void()> onClick) {
  auto& button = place(new QtButton(control), parent, control);
  QObject::connect(&button, &QPushButton::clicked, std::move(onClick));
}

std::shared_ptr<TextBox> createTextBox(QWidget& parent, const ControlDescription& control) {
  return std::make_shared<QtTextBox>(parent, control);
}

std::shared_ptr<Label> createLabel(QWidget& parent, const ControlDescription& control) {
  return std::make_shared<QtLabel>(parent, control);
}

void createPictureBox(QWidget& parent, const ControlDescription& control) {
  place(new QtPictureBox(control), parent, control);
}

}  // namespace runtime::qt
