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

// Registers the standard window classes once (called from the class lookup).
void EnsureStandardClasses();

LRESULT EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT ListBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT ComboBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT TabControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// The state of each window of one control class, made at WM_NCCREATE and freed at WM_NCDESTROY.
template <typename T>
class ControlStates {
public:
    T* Create(HWND hwnd)
    {
        auto& slot = FStates[hwnd];
        slot = std::make_unique<T>();
        return slot.get();
    }
    T* Find(HWND hwnd) const
    {
        auto it = FStates.find(hwnd);
        return it == FStates.end() ? nullptr : it->second.get();
    }
    void Destroy(HWND hwnd) { FStates.erase(hwnd); }

private:
    std::unordered_map<HWND, std::unique_ptr<T>> FStates;
};

// The parent a control was created with, which gets its notifications.
HWND CreationParent(LPARAM createStruct);
// WM_COMMAND with the control's identifier and `code` to `owner` (nothing when it is gone).
void NotifyOwner(HWND owner, HWND control, WORD code);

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

std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u32string_view text);
// Case-insensitive comparisons of UTF-8 text.
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EqualsNoCase(std::string_view a, std::string_view b);
// Copies text and a terminating zero into a caller's buffer; returns the byte count.
LRESULT CopyOut(const std::string& text, LPARAM buffer);
