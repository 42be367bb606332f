// Helpers shared by the standard controls.
#include "windowing/ControlSupport.h"
#include <QList>
#include <QString>
#include <algorithm>
#include <cstring>
#include "windowing/Input.h"
#include "windowing/MessageLoop.h"
#include "windowing/SystemMetrics.h"
#include "windowing/TextDrawing.h"
#include "windowing/WindowApi.h"

// Does the work that controls have in common: telling the owner of events, choosing fonts and
// colours, holding a DC while painting or measuring, and converting text between UTF-8 and code
// points. The owner is the parent named at creation; NotifyOwner and ControlColors check that it
// is still a window before sending to it. ControlDC sets up in its constructor and undoes it in
// its destructor, so it should live just as long as the drawing. Text conversion tries a direct
// path first and leaves the rest to Qt.
HWND CreationParent(LPARAM createStruct) {
    return createStruct ? reinterpret_cast<const CREATESTRUCT*>(createStruct)->hwndParent : nullptr;
}

// The message is sent, not posted: the owner's handler runs before this returns and may change or
// even destroy the control, so callers should not rely on state they read earlier.
void NotifyOwner(HWND owner, HWND control, WORD code) {
    if (owner && IsWindow(owner))
        SendMessage(owner, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code), reinterpret_cast<LPARAM>(control));
}

void EndMouseTracking(HWND hwnd, bool& tracking) {
    // The capture may have passed to another window meanwhile, and that one must keep it.
    if (tracking && GetCapture() == hwnd) ReleaseCapture();
    tracking = false;
}

HFONT ControlFont(HFONT font) { return font ? font : GetStockObject(DEFAULT_GUI_FONT); }

int FontHeight(HFONT font) {
    // The screen's DC serves for measuring, so no window is needed.
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, ControlFont(font));
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return tm.tmHeight;
}

// The two flags record what the destructor has to give back. A DC passed in paintDC sets neither,
// as it belongs to the sender of the message.
ControlDC::ControlDC(HWND hwnd, HFONT font, Use use, WPARAM paintDC) : FWindow(hwnd) {
    if (use == Use::Paint && paintDC) {
        FDC = reinterpret_cast<HDC>(paintDC);
    } else if (use == Use::Paint) {
        FDC = BeginPaint(hwnd, &FPaint);
        FBegun = true;
    } else {
        FDC = GetDC(hwnd);
        FReleased = true;
    }
    // Saved before the font is selected, so that restoring also brings back the earlier font along
    // with any colours set later.
    FSaved = SaveDC(FDC);
    SelectObject(FDC, ControlFont(font));
}

ControlDC::~ControlDC() {
    // The DC must be restored while it is still held, before EndPaint or ReleaseDC gives it up.
    RestoreDC(FDC, FSaved);
    if (FBegun) EndPaint(FWindow, &FPaint);
    if (FReleased) ReleaseDC(FWindow, FDC);
}

// The system colours go in first so that the owner's handler can replace them. If it returns no
// brush, the system brush of backIndex is used, while text and background colours it set stay in
// the DC.
HBRUSH ControlColors(HWND owner, HWND control, HDC dc, UINT msg, int backIndex, int textIndex) {
    SetTextColor(dc, GetSysColor(textIndex));
    SetBkColor(dc, GetSysColor(backIndex));
    LRESULT brush = 0;
    if (owner && IsWindow(owner))
        brush = SendMessage(owner, msg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
    return brush ? reinterpret_cast<HBRUSH>(brush) : GetSysColorBrush(backIndex);
}

namespace {
// Decodes well-formed UTF-8 (the byte sequences of the Unicode standard's table 3-7) into
// `out`; false for anything else, and for a leading byte order mark, which Qt's decoding
// drops: what this accepts, Qt decodes alike and ToUtf8 gives back byte for byte.
bool DecodeExact(std::string_view text, std::u32string& out) {
    if (text.starts_with("\xEF\xBB\xBF")) return false;
    out.clear();
    // Reading past the end gives 0, which is no continuation byte, so a sequence cut off by the
    // end of the text fails the range check below.
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned lead = byte(i);
        std::size_t length = 1;
        // These bounds apply to the second byte only. They are narrowed after E0 and F0 to refuse
        // overlong forms, after ED to refuse surrogates, and after F4 to stay within U+10FFFF.
        unsigned low = 0x80, high = 0xBF;
        char32_t code = lead;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else if (lead >= 0x80) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned next = byte(i + k);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return false;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(code);
        i += length;
    }
    return true;
}
}  // namespace

// Well-formed UTF-8 is decoded and ASCII encoded here without Qt's conversions, which agree;
// Qt's handle the rest (replacing what is not well-formed, as everywhere else).
std::u32string ToUtf32(std::string_view text, bool* roundTrips) {
    std::u32string chars;
    const bool exact = DecodeExact(text, chars);
    if (roundTrips) *roundTrips = exact;
    if (exact) return chars;
    const QList<uint> codes = QString::fromUtf8(text.data(), qsizetype(text.size())).toUcs4();
    return std::u32string(codes.begin(), codes.end());
}

std::string ToUtf8(std::u32string_view text) {
    // Below 0x80 each code point is its own single byte, so a plain narrowing copy is exact.
    if (std::all_of(text.begin(), text.end(), [](char32_t c) { return c < 0x80; }))
        return std::string(text.begin(), text.end());
    return QString::fromUcs4(text.data(), qsizetype(text.size())).toStdString();
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()))
        .startsWith(QString::fromUtf8(prefix.data(), qsizetype(prefix.size())), Qt::CaseInsensitive);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return QString::fromUtf8(a.data(), qsizetype(a.size()))
               .compare(QString::fromUtf8(b.data(), qsizetype(b.size())), Qt::CaseInsensitive) == 0;
}

// The count leaves out the terminating zero, so a buffer needs one byte more than a call with a
// null buffer reports: "abc" returns 3 and writes 4.
LRESULT CopyOut(const std::string& text, LPARAM buffer) {
    if (!buffer) return LRESULT(text.size());
    std::memcpy(reinterpret_cast<char*>(buffer), text.c_str(), text.size() + 1);
    return LRESULT(text.size());
}
