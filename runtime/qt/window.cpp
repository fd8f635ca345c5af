#include "runtime/window.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
#include <QWidget>
#include <array>

#include "runtime/look.h"
#include "runtime/qt/controls.h"
#include "runtime/qt/drawing.h"

namespace runtime {
namespace {

// Qt is given no arguments, so that it cannot act on the user's.
class Application : public QApplication {
 public:
  Application() : QApplication(argumentCount, arguments.data()) {
    setDesktopFileName(PROGRAM_ID);  // a Wayland desktop finds the icon by it
    setStyle("Fusion");
    setPalette(qt::lightPalette());
    // Qt's own texts, such as a field's menu, are Russian whatever the locale.
    if (russian_.load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      installTranslator(&russian_);
  }

 private:
  static inline int argumentCount = 1;
  static inline std::string programName = PROGRAM_ID;
  static inline std::array<char*, 2> arguments = {programName.data(), nullptr};
  QTranslator russian_;
};

class QtWindow : public Window {
 public:
  explicit QtWindow(const FormDescription& form) {
    widget_.setObjectName(qt::toQString(form.name));
    widget_.setWindowTitle(qt::toQString(form.caption));
    widget_.setWindowIcon(qt::toQIcon(form.icon));
    widget_.resize(qt::toQRect(toPixels(form.clientArea, standardDpi)).size());
  }

  void addButton(const ControlDescription& control, std::function<void()> onClick) override {
    qt::createButton(widget_, control, std::move(onClick));
  }

  std::shared_ptr<TextBox> addTextBox(const ControlDescription& control) override {
    return qt::createTextBox(widget_, control);
  }

  std::shared_ptr<Label> addLabel(const ControlDescription& control) override {
    return qt::createLabel(widget_, control);
  }

  void addPictureBox(const ControlDescription& control) override {
    qt::createPictureBox(widget_, control);
  }

  void run() override {
    widget_.nextInFocusChain()->setFocus();
    widget_.show();
    QApplication::exec();
  }

  void showError(std::u16string_view text) override {
    QMessageBox dialog(QMessageBox::Warning, widget_.windowTitle(), qt::toQString(text),
                       QMessageBox::Ok, &widget_);
    dialog.setTextFormat(Qt::PlainText);
    dialog.exec();
  }

 private:
  Application application_;
  QWidget widget_;
};

}  // namespace

std::unique_ptr<Window> createWindow(const FormDescription& form) {
  // The look is fixed, so the desktop's theme is not even loaded.
  QApplication::setDesktopSettingsAware(false);
  return std::make_unique<QtWindow>(form);
}

void endProgram() { QApplication::exit(); }

}  // namespace runtime
