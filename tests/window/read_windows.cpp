// Prints the controls of every visible window that bears the program's caption: a line "window",
// then for each control its left, top, width, height, focus and text, separated by spaces.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string textOf(HWND control) {
  // Unlike GetWindowText, the message reaches into another process.
  std::wstring wide(static_cast<std::size_t>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0)), L'\0');
  const LRESULT length =
      SendMessageW(control, WM_GETTEXT, wide.size() + 1, reinterpret_cast<LPARAM>(wide.data()));
  std::string text(3 * wide.size() + 1, '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(length), text.data(),
                      static_cast<int>(text.size()), nullptr, nullptr);
  return text;
}

void print(HWND window) {
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
  POINT origin{};
  ClientToScreen(window, &origin);

  std::puts("window");
  for (HWND control = GetTopWindow(window); control; control = GetWindow(control, GW_HWNDNEXT)) {
    if (!IsWindowVisible(control)) continue;
    RECT box{};
    GetWindowRect(control, &box);
    std::printf("%ld %ld %ld %ld %d %s\n", box.left - origin.x, box.top - origin.y,
                box.right - box.left, box.bottom - box.top, control == thread.hwndFocus,
                textOf(control).c_str());
  }
}

}  // namespace

int main() {
  for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, nullptr, L"Торвеника"));) {
    if (IsWindowVisible(window)) print(window);
  }
}
