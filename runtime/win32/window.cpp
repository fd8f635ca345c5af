/*
 * Puts a form on the screen as one top-level window and runs its message loop. The constructor
 * creates the window and ties it to the object through the window's user data; controls are added
 * next, and run comes last. Each message from the loop goes through dispatch, which rewrites some
 * keys and clicks before the dialog handling sees them. Clicks, colours and painting find their
 * control by its handle in the one table of children.
 */
#include "runtime/window.h"

#include <windows.h>

#include <bit>
#include <cstdlib>

#include "runtime/look.h"
#include "runtime/win32/controls.h"
#include "runtime/win32/drawing.h"

namespace runtime {
namespace {

// Told by the key and not by its letter, so in any layout. Ctrl with Alt is AltGr, which types.
bool isSelectAll(const MSG& message) {
  return message.message == WM_KEYDOWN && message.wParam == 'A' && GetKeyState(VK_CONTROL) < 0 &&
         GetKeyState(VK_MENU) >= 0;
}

class Win32Window : public Window {
 public:
  explicit Win32Window(const FormDescription& form) : caption_(win32::toWide(form.caption)) {
    const std::wstring className = win32::toWide(form.name);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    // Taken from the executable, which holds the same images as the form's description.
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = CreateSolidBrush(formColour);
    windowClass.lpszClassName = className.c_str();
    RegisterClassW(&windowClass);

    constexpr DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    // The rectangle starts as the client area and grows by the borders and title bar. Its left and
    // top can turn negative, so only the differences serve as the size.
    RECT frame = win32::toRect(toPixels(form.clientArea, win32::screenDpi()));
    AdjustWindowRect(&frame, style, FALSE);
    parent_.handle =
        CreateWindowExW(0, className.c_str(), caption_.c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
                        frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                        windowClass.hInstance, nullptr);
    if (parent_.handle == nullptr) std::exit(EXIT_FAILURE);
    // Messages sent while CreateWindowExW runs come before this, find a null pointer and get the
    // default handling.
    SetWindowLongPtrW(parent_.handle, GWLP_USERDATA, std::bit_cast<LONG_PTR>(this));
  }

  ~Win32Window() override {
    SetWindowLongPtrW(parent_.handle, GWLP_USERDATA, 0);  // the form is gone: deliver no more
    DestroyWindow(parent_.handle);
  }

  void addButton(const ControlDescription& control, std::function<void()> onClick) override {
    win32::createButton(parent_, control, std::move(onClick));
  }

  std::shared_ptr<TextBox> addTextBox(const ControlDescription& control) override {
    return win32::createTextBox(parent_, control);
  }

  std::shared_ptr<Label> addLabel(const ControlDescription& control) override {
    return win32::createLabel(parent_, control);
  }

  void addPictureBox(const ControlDescription& control) override {
    win32::createPictureBox(parent_, control);
  }

  void run() override {
    // The first control added is the topmost one. This has to be known before ShowWindow, because
    // activation already passes the focus on.
    focus_ = GetTopWindow(parent_.handle);
    ShowWindow(parent_.handle, SW_SHOWNORMAL);
    // GetMessageW gives 0 for WM_QUIT and -1 on an error, and either ends the loop.
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
      dispatch(message);
      // Remembers the last control that had the focus. While the focus is elsewhere, as in another
      // program, the old value stays and is used on return.
      if (IsChild(parent_.handle, GetFocus())) focus_ = GetFocus();
    }
  }

  void showError(std::u16string_view text) override {
    MessageBoxW(parent_.handle, win32::toWide(text).c_str(), caption_.c_str(),
                MB_OK | MB_ICONWARNING);
  }

 private:
  // Gives null for the window itself and for a null handle. The pointer stays good when more
  // controls are added, since a map does not move its entries.
  const win32::Child* child(HWND handle) const {
    const auto found = parent_.children.find(handle);
    return found == parent_.children.end() ? nullptr : &found->second;
  }

  void dispatch(MSG& message) {
    const auto* target = child(message.hwnd);
    if (target != nullptr && target->control.kind == ControlKind::TextBox && isSelectAll(message)) {
      SendMessageW(message.hwnd, EM_SETSEL, 0, -1);
      return;
    }
    if (target != nullptr && target->onClick) {
      // An owner-drawn button would not take the second of two quick clicks for a click.
      if (message.message == WM_LBUTTONDBLCLK) message.message = WM_LBUTTONDOWN;
      // Enter acts as Space, on release, so that holding it does not dismiss the dialog it opens.
      const bool pressed =
          message.message == WM_KEYDOWN && (HIWORD(message.lParam) & KF_REPEAT) == 0;
      // A repeated key-down stays Enter, which comes back as IDOK from no control and so clicks
      // nothing.
      if ((pressed || message.message == WM_KEYUP) && message.wParam == VK_RETURN)
        message.wParam = VK_SPACE;
    }
    // A true result means that the message has been dealt with, translation and dispatch included;
    // going on would deliver it twice.
    if (IsDialogMessageW(parent_.handle, &message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }

  static LRESULT CALLBACK procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = std::bit_cast<Win32Window*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(handle, message, wParam, lParam);
    return self->handleMessage(message, wParam, lParam);
  }

  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
      // Only ends the loop. The window itself lives until the destructor destroys it.
      case WM_CLOSE: endProgram(); return 0;
      case WM_SETFOCUS: SetFocus(focus_); return 0;
      case WM_ACTIVATE:  // a minimised window can get the focus before it can pass it on
        if (LOWORD(wParam) != WA_INACTIVE) SetFocus(focus_);
        // The default handling would put the focus on the window itself, so it is left out.
        return 0;
      case WM_DRAWITEM: draw(*std::bit_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
      case WM_COMMAND: {
        // Enter and Escape arrive here as IDOK and IDCANCEL, but from no control.
        const auto* sender = child(std::bit_cast<HWND>(lParam));
        if (sender != nullptr && sender->onClick && HIWORD(wParam) == BN_CLICKED) sender->onClick();
        return 0;
      }
      case WM_CTLCOLOREDIT:
      case WM_CTLCOLORSTATIC:
        if (const auto* sender = child(std::bit_cast<HWND>(lParam))) {
          // Windows paints the control's background with the brush returned here. A handle not in
          // the table falls through to the default colours.
          return std::bit_cast<LRESULT>(win32::useColours(
              std::bit_cast<HDC>(wParam), sender->control.textColour, sender->control.backColour));
        }
    }
    return DefWindowProcW(parent_.handle, message, wParam, lParam);
  }

  void draw(const DRAWITEMSTRUCT& item) const {
    const auto* sender = child(item.hwndItem);
    if (sender == nullptr) return;
    const int saved = SaveDC(item.hDC);
    if (sender->control.kind == ControlKind::Button) {
      win32::paintButton(item.hDC, sender->control, (item.itemState & ODS_SELECTED) != 0,
                         (item.itemState & ODS_FOCUS) != 0);
    } else {
      win32::paintPicture(item.hDC, sender->control);
    }
    RestoreDC(item.hDC, saved);
  }

  std::wstring caption_;
  // Members go after the destructor's body has run, so the fonts in here outlast the child windows
  // that use them.
  win32::Parent parent_;
  HWND focus_ = nullptr;  // where the focus goes whenever the window gets it
};

}  // namespace

std::unique_ptr<Window> createWindow(const FormDescription& form) {
  // Has to come before the dpi is read and the window is made. Otherwise Windows would report 96
  // dpi and stretch the finished window.
  SetProcessDPIAware();
  return std::make_unique<Win32Window>(form);
}

// The quit request goes to the calling thread's queue, so this has to be called on the thread that
// runs the loop.
void endProgram() { PostQuitMessage(0); }

}  // namespace runtime
