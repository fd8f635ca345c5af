#include "runtime/win32/controls.h"

#include <cstdlib>

#include "runtime/look.h"

namespace runtime::win32 {
namespace {

ResultCode outcome(bool succeeded) { return succeeded ? success : failure; }

void setFont(HWND handle, Child& child, OwnedFont font) {
  SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
  child.font = std::move(font);
}

// Creates a system control for the parent, beneath the earlier ones, looking as described.
HWND place(const wchar_t* systemClass, DWORD style, Parent& parent,
           const ControlDescription& control) {
  const int dpi = screenDpi();
  const Rect box = toPixels(control.box, dpi);
  HWND handle = CreateWindowExW(control.kind == ControlKind::TextBox ? WS_EX_CLIENTEDGE : 0,
                                systemClass, toWide(control.caption).c_str(),
                                WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, box.left, box.top,
                                box.width, box.height, parent.handle, nullptr, nullptr, nullptr);
  if (handle == nullptr) std::exit(EXIT_FAILURE);
  Child& child = parent.children.emplace(handle, Child{control}).first->second;
  setFont(handle, child, toFont(control.font, fontHeight(control.font, dpi)));
  return handle;
}

class Win32TextBox : public TextBox {
 public:
  Win32TextBox(Parent& parent, const ControlDescription& control)
      : TextBox(control.name),
        handle_(place(L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, parent, control)) {
    SendMessageW(handle_, EM_SETLIMITTEXT, 0, 0);
  }

 private:
  ResultCode readText(std::u16string& text) const override {
    const int length = GetWindowTextLengthW(handle_);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    const int copied = GetWindowTextW(handle_, wide.data(), length + 1);
    text.assign(wide.begin(), wide.end());
    return outcome(IsWindow(handle_) && copied == length);
  }

  ResultCode writeText(std::u16string_view text) override {
    return outcome(SetWindowTextW(handle_, toWide(text).c_str()));
  }

  HWND handle_;
};

class Win32Label : public Label {
 public:
  Win32Label(Parent& parent, const ControlDescription& control)
      : Label(control.name),
        handle_(place(L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, parent, control)),
        child_(parent.children.at(handle_)) {}

 private:
  ResultCode writeCaption(std::u16string_view caption) override {
    const std::wstring text = toWide(caption);
    const Font& font = child_.control.font;
    const int fitted = fittedFontHeight(child_.control, screenDpi(), [&](int height) {
      return textWidth(text, toFont(font, height));
    });
    setFont(handle_, child_, toFont(font, fitted));
    return outcome(SetWindowTextW(handle_, text.c_str()));
  }

  HWND handle_;
  Child& child_;
};

}  // namespace

void createButton(Parent& parent, const ControlDescription& control,
                  std::function<void()> onClick) {
  HWND button = place(L"BUTTON", WS_TABSTOP | BS_OWNERDRAW, parent, control);
  parent.children.at(button).onClick = std::move(onClick);
}

std::shared_ptr<TextBox> createTextBox(Parent& parent, const ControlDescription& control) {
  return std::make_shared<Win32TextBox>(parent, control);
}

std::shared_ptr<Label> createLabel(Parent& parent, const ControlDescription& control) {
  return std::make_shared<Win32Label>(parent, control);
}

void createPictureBox(Parent& parent, const ControlDescription& control) {
  place(L"STATIC", WS_TABSTOP | SS_OWNERDRAW, parent, control);
}

}  // namespace runtime::win32
