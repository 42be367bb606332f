#pragma once
// Sending and posting messages, the message loop and the handling of errors raised by
// message handlers.
#include <exception>
#include <functional>
#include "windowing/Messages.h"

// Calls the window's procedure at once; exceptions reach the caller.
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Queues the message; it is dispatched by the loop (or the Qt event loop) later, in order.
// A null window posts a message for the loop itself (read by GetMessage/PeekMessage).
BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);

inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;

// Waits for the next posted message (WM_QUIT ends it with FALSE). Input from the host,
// timers and painting are handled while waiting.
BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
// Like GetMessage, without waiting; FALSE when no message matches.
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
// Key messages become characters at the host already; kept for the loop's usual shape.
BOOL TranslateMessage(const MSG* msg);
// Calls the procedure of the message's window; exceptions reach the caller.
LRESULT DispatchMessage(const MSG* msg);

// Runs the loop until WM_QUIT and returns its exit code. Exceptions from handlers go to
// the exception handler and the loop goes on.
int RunMessageLoop();
// Handles everything pending (host events, posted messages, timers due, painting), then returns.
void ProcessMessages();
// Waits until something arrives, handles it and everything else pending.
void HandleMessage();
// Runs a nested loop with every other top-level window disabled until `finished` returns
// true, `window` is destroyed or WM_QUIT is posted (which is then posted again for the
// outer loop). The disabled windows are enabled again afterwards.
void RunModalLoop(HWND window, const std::function<bool()>& finished);

// Receives every exception that escapes the handling of a message dispatched by the
// window system (host input, posted messages, timers, painting). Without a handler the
// message is written to standard error.
using ExceptionHandler = std::function<void(std::exception&)>;
void SetExceptionHandler(ExceptionHandler handler);
// Sees every message the window system dispatches from the host and from the queue
// before the window does; returning true means the message was handled.
using MessageFilter = std::function<bool(MSG&)>;
void SetMessageFilter(MessageFilter filter);
