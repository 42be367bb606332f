#pragma once
// Drives real windows the way a person does: input enters at the host exactly as Qt
// delivers it, so it takes the same translation path as real input.
#include <functional>
#include <string>
#include <vector>
#include "windowing/Windows.h"

namespace UiDriver {

// A point in a window's client coordinates, on the screen.
POINT ToScreen(HWND hwnd, POINT client);

void MoveTo(HWND hwnd, POINT client, UINT modifiers = 0);
void Press(HWND hwnd, POINT client, int button = VK_LBUTTON, UINT modifiers = 0);
void Release(HWND hwnd, POINT client, int button = VK_LBUTTON, UINT modifiers = 0);
// Move there, press and release.
void Click(HWND hwnd, POINT client, int button = VK_LBUTTON, UINT modifiers = 0);
// Two clicks as the host sees a double click: press, release, double-click press, release.
void DoubleClick(HWND hwnd, POINT client, int button = VK_LBUTTON);
// Press at `from`, move in steps to `to` (client coordinates of the same window), release.
void Drag(HWND hwnd, POINT from, POINT to, int steps = 4);
void Wheel(HWND hwnd, POINT client, int notches);
// Closes a top-level window the way the close button of its frame does.
void Close(HWND hwnd);

// A key press and release (VK code, MOD_xxx flags) with the text the key types.
void PressKey(int vk, UINT modifiers = 0);
void KeyDown(int vk, UINT modifiers = 0);
void KeyUp(int vk, UINT modifiers = 0);
// Types UTF-8 text: ASCII through key events with text, everything else through an
// input-method commit.
void Type(const std::string& text);
// Sends UTF-8 text that the input method is composing to where Qt sends it (the focus
// object), with the input method's cursor at `cursor` counted as Qt counts it, in UTF-16
// units (-1: at the end); empty text ends the composition without typing anything.
void Compose(const std::string& text, int cursor = -1);
// The rectangle that Qt's input method is told the text is composed at, on the screen.
RECT InputMethodRect();
// That rectangle as it stood when the program last told Qt's input method that it moved
// (QInputMethod::update), once any Compose has been sent; empty before.
RECT ReportedInputMethodRect();
// Every such rectangle reported since the last call, in order (recording starts with the
// first call or Compose).
std::vector<RECT> TakeInputMethodReports();

// Handles everything pending: host events, posted messages, timers due, painting.
void ProcessMessages();
// Processes messages for about `ms` milliseconds (for timers).
void Wait(int ms);
// Runs `action` once from the message loop as soon as `ready` holds, asked every few
// milliseconds: for acting inside a modal loop that the test's next call enters.
void WhenReady(std::function<bool()> ready, std::function<void()> action);

// Saves the window as <name>.png in $OI_TEST_OUTPUT (else the build's test-output folder)
// and returns the path.
std::string Screenshot(HWND hwnd, const std::string& name);

}  // namespace UiDriver
