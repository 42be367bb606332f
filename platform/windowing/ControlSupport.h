#pragma once
// What the standard controls share: their per-window state, notifying the parent, fonts,
// colours and UTF-8 text helpers.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include "windowing/DeviceContext.h"
#include "windowing/Messages.h"
#include "windowing/Painting.h"
#include "windowing/WindowApi.h"

// Registers the standard window classes once (called from the class lookup).
void EnsureStandardClasses();

LRESULT EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT ListBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT ComboBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT TabControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// The parent a control was created with, which gets its notifications.
HWND CreationParent(LPARAM createStruct);

// The state of each window of one control class, made at WM_NCCREATE and freed at
// WM_NCDESTROY. Every state has the `owner` that gets the notifications and the `font`.
template <typename T>
class ControlStates {
public:
    using Handler = LRESULT (*)(HWND, T&, UINT, WPARAM, LPARAM);

    // Runs a control's window procedure over its state; the messages every control answers
    // alike are answered here.
    LRESULT Dispatch(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, Handler handle) {
        if (msg == WM_NCCREATE) {
            FStates[hwnd] = std::make_unique<T>();
            FLast = {};
        }
        T* found = msg == WM_NCCREATE || msg == WM_NCDESTROY ? nullptr : Find(hwnd);
        if (!found) {
            const LRESULT result = DefWindowProc(hwnd, msg, wParam, lParam);
            if (msg == WM_NCDESTROY) {
                FStates.erase(hwnd);
                FLast = {};
            }
            return result;
        }
        T& state = *found;
        switch (msg) {
            case WM_CREATE: state.owner = CreationParent(lParam); break;
            case WM_SETFONT:
                state.font = reinterpret_cast<HFONT>(wParam);
                if (lParam) InvalidateRect(hwnd, nullptr, FALSE);
                break;
            case WM_GETFONT: return reinterpret_cast<LRESULT>(state.font);
            case WM_ERASEBKGND:
                // Painting covers the whole client area.
                return 1;
            case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
            default: break;
        }
        return handle(hwnd, state, msg, wParam, lParam);
    }
    T* Find(HWND hwnd) const {
        if (hwnd && hwnd == FLast.first) return FLast.second;
        auto it = FStates.find(hwnd);
        if (it == FStates.end()) return nullptr;
        FLast = {hwnd, it->second.get()};
        return FLast.second;
    }

private:
    std::unordered_map<HWND, std::unique_ptr<T>> FStates;
    // The state last found: a control's messages come in runs.
    mutable std::pair<HWND, T*> FLast{};
};

// WM_COMMAND with the control's identifier and `code` to `owner` (nothing when it is gone).
void NotifyOwner(HWND owner, HWND control, WORD code);

// Ends a drag of the mouse: releases the capture the control took for it.
void EndMouseTracking(HWND hwnd, bool& tracking);

// The control's font, or the default GUI font.
HFONT ControlFont(HFONT font);
int FontHeight(HFONT font);

// A DC for drawing or measuring in a control's font: the DC of WM_PAINT's wParam, or one
// from BeginPaint, or (for measuring) the window's DC. Restores and releases what it took.
class ControlDC {
public:
    enum class Use { Paint, Measure };
    ControlDC(HWND hwnd, HFONT font, Use use, WPARAM paintDC = 0);
    ~ControlDC();
    ControlDC(const ControlDC&) = delete;
    ControlDC& operator=(const ControlDC&) = delete;
    HDC Get() const { return FDC; }

private:
    HWND FWindow;
    HDC FDC = nullptr;
    bool FBegun = false;
    bool FReleased = false;
    int FSaved = 0;
    PAINTSTRUCT FPaint;
};

// Sets the system colours into the DC and asks `owner` with `msg` (WM_CTLCOLORxxx) for
// others; returns the background brush.
HBRUSH ControlColors(HWND owner, HWND control, HDC dc, UINT msg, int backIndex, int textIndex);

// `roundTrips`, when given, tells whether ToUtf8 of the result is `text` itself: it is
// well-formed UTF-8 and does not begin with a byte order mark (which decoding drops).
std::u32string ToUtf32(std::string_view text, bool* roundTrips = nullptr);
std::string ToUtf8(std::u32string_view text);
// Case-insensitive comparisons of UTF-8 text.
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EqualsNoCase(std::string_view a, std::string_view b);
// Copies text and a terminating zero into a caller's buffer; returns the byte count.
LRESULT CopyOut(const std::string& text, LPARAM buffer);
