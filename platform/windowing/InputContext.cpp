// Input contexts: one per window, made when first asked for; the composition window's
// place is reported to Qt's input method as its cursor rectangle.
#include "windowing/internal/InputContext.h"
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethod>
#include "windowing/Messages.h"
#include "windowing/internal/CaretState.h"
#include "windowing/internal/GdiInternals.h"
#include "windowing/internal/InputTranslation.h"
#include "windowing/internal/WindowSystem.h"

namespace {
// Composed text goes to the focused window, or to the active one while none has the focus; null
// when there is neither. TranslateKey and TranslateCommit choose their window by the same rule.
WindowData* Focused() {
    auto& sys = Sys();
    return sys.focus ? sys.focus : sys.active;
}

// The window owns its context, so the HIMC handed out by ImmGetContext lives no longer than the
// window's own pointer to it.
InputContext& ContextOf(WindowData* w) {
    if (!w->ime) w->ime = std::make_unique<InputContext>();
    return *w->ime;
}

// The input method asks again where the focused window composes.
void TellInputMethod(const InputContext* context) {
    // A change to another window's context is only stored.
    const WindowData* focus = Focused();
    if (focus && focus->ime.get() == context && qGuiApp)
        QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle | Qt::ImFont);
}

void Compose(const QString& preedit, int cursor) {
    WindowData* focus = Focused();
    if (!focus) return;
    InputContext& context = ContextOf(focus);
    // Both compare with the old text, so they are taken before it is overwritten: "" to "k"
    // starts, "k" to "ka" is a mere change, "ka" to "" ends.
    const bool started = context.composition.isEmpty() && !preedit.isEmpty();
    const bool ended = !context.composition.isEmpty() && preedit.isEmpty();
    if (preedit == context.composition && cursor == context.cursor) return;
    // Stored before any message goes out, so that a handler asking ImmGetCompositionString gets
    // the new text.
    context.composition = preedit;
    context.cursor = cursor;
    if (started) DeliverInput(focus, WM_IME_STARTCOMPOSITION, 0, 0);
    if (ended) {
        DeliverInput(focus, WM_IME_ENDCOMPOSITION, 0, 0);
        return;
    }
    // The handler of the start message may have destroyed the window. A first "k" sends both the
    // start and this message.
    if (Lookup(focus)) DeliverInput(focus, WM_IME_COMPOSITION, 0, LPARAM(GCS_COMPSTR | GCS_CURSORPOS));
}
}  // namespace

HIMC ImmGetContext(HWND hwnd) {
    WindowData* w = Lookup(hwnd);
    return w ? &ContextOf(w) : nullptr;
}

// Nothing is counted or freed here, since the context stays with its window.
BOOL ImmReleaseContext(HWND hwnd, HIMC context) { return Lookup(hwnd) && context ? TRUE : FALSE; }

BOOL ImmSetCompositionWindow(HIMC context, const COMPOSITIONFORM* form) {
    if (!context || !form) return FALSE;
    context->form = *form;
    TellInputMethod(context);
    return TRUE;
}

BOOL ImmGetCompositionWindow(HIMC context, COMPOSITIONFORM* form) {
    if (!context || !form) return FALSE;
    *form = context->form;
    return TRUE;
}

BOOL ImmSetCompositionFont(HIMC context, const LOGFONT* font) {
    if (!context || !font) return FALSE;
    context->font = *font;
    TellInputMethod(context);
    return TRUE;
}

std::string ImmGetCompositionString(HIMC context, DWORD index) {
    if (!context) return {};
    if (index == GCS_CURSORPOS) return std::to_string(context->cursor);
    return index == GCS_COMPSTR ? context->composition.toStdString() : std::string();
}

void TranslateInputMethod(const QString& preedit, int cursor, const QString& commit) {
    Guarded([&] {
        // The composition is settled first: when the preedit empties as text is chosen,
        // WM_IME_ENDCOMPOSITION precedes the WM_CHAR messages.
        Compose(preedit, cursor);
        TranslateCommit(commit);
    });
}

QRect CompositionRectInTopLevel() {
    const WindowData* focus = Focused();
    if (!focus || !focus->ime || focus->ime->form.dwStyle == CFS_DEFAULT) return CaretRectInTopLevel(true);
    const InputContext& context = *focus->ime;
    // Client coordinates become top-level ones: a window at x 10 with a client area 2 further in
    // and a point at 5 gives 17.
    const QPoint corner = OriginInTopLevel(focus) + ClientRectInWindow(focus).topLeft() +
                          QPoint(context.form.ptCurrentPos.x, context.form.ptCurrentPos.y);
    const int height =
        context.font ? QFontMetrics(MakeQFont(*context.font)).height() : CaretRectInTopLevel(true).height();
    // At least one pixel high, as an empty rectangle would give the input method no line to sit
    // beside.
    return QRect(corner, QSize(1, std::max(1, height)));
}

std::optional<QFont> CompositionFont() {
    const WindowData* focus = Focused();
    // Without a font of its own the host falls back to QWidget's answer.
    if (!focus || !focus->ime || !focus->ime->font) return std::nullopt;
    return MakeQFont(*focus->ime->font);
}
