// Input contexts: one per window, made when first asked for. A composition stays with the
// window that started it; the composition window's place is reported to Qt's input method
// as its cursor rectangle.
#include "windowing/internal/InputContext.h"
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QScopeGuard>
#include "windowing/Messages.h"
#include "windowing/internal/CaretState.h"
#include "windowing/internal/GdiInternals.h"
#include "windowing/internal/WindowSystem.h"

namespace {
// Composed text goes to the focused window, or to the active one while none has the focus; null
// when there is neither. TranslateKey and TranslateCommit choose their window by the same rule.
WindowData* Focused() {
    auto& sys = Sys();
    return sys.focus ? sys.focus : sys.active;
}

// The window whose composition is open, while it lives.
WindowData* Composer() {
    WindowData* w = Lookup(Sys().composing);
    return w && w->ime && !w->ime->composition.isEmpty() ? w : nullptr;
}

// Where the input method's events go: the composition's window, else the focus.
WindowData* ImeTarget() {
    WindowData* composer = Composer();
    return composer ? composer : Focused();
}

// The window owns its context, so the HIMC handed out by ImmGetContext lives no longer than the
// window's own pointer to it.
InputContext& ContextOf(WindowData* w) {
    if (!w->ime) w->ime = std::make_unique<InputContext>();
    return *w->ime;
}

// While an input-method event is being applied, the caret passes through places it then
// leaves (a commit is typed while the old composition still shows): the input method hears
// of the place once, when the event is done.
int gApplying = 0;
bool gMoved = false;

void ReportWhenApplied() {
    if (gApplying > 0 || !gMoved || !qGuiApp) return;
    gMoved = false;
    QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle | Qt::ImFont);
}

// The input method asks again where the window it serves composes.
void TellInputMethod(const InputContext* context) {
    const WindowData* target = ImeTarget();
    if (target && target->ime.get() == context) ReportCompositionMoved();
}

void Compose(WindowData* w, const QString& preedit, int cursor) {
    InputContext& context = ContextOf(w);
    if (preedit == context.composition && cursor == context.cursor) return;
    const bool started = context.composition.isEmpty() && !preedit.isEmpty();
    const bool ended = !context.composition.isEmpty() && preedit.isEmpty();
    context.composition = preedit;
    context.cursor = cursor;
    if (started) {
        Sys().composing = w;
        DeliverInput(w, WM_IME_STARTCOMPOSITION, 0, 0);
    }
    if (ended) {
        Sys().composing = nullptr;
        DeliverInput(w, WM_IME_ENDCOMPOSITION, 0, 0);
        return;
    }
    if (Lookup(w)) DeliverInput(w, WM_IME_COMPOSITION, 0, LPARAM(GCS_COMPSTR | GCS_CURSORPOS));
}

// The committed text arrives first, as typed characters, while the composition still shows;
// then the composition takes its new state.
void Deliver(WindowData* w, const QString& preedit, int cursor, const QString& commit) {
    ++gApplying;
    const auto applied = qScopeGuard([] {
        --gApplying;
        ReportWhenApplied();
    });
    for (char32_t c : commit.toUcs4()) {
        if (!Lookup(w)) return;
        ++ContextOf(w).committed;
        DeliverInput(w, WM_CHAR, WPARAM(c), 1);
    }
    if (Lookup(w)) Compose(w, preedit, cursor);
}

void Finish(WindowData* w) {
    const QString composed = w->ime->composition;
    const int committed = w->ime->committed;
    // Qt's input method commits what it holds to the host that has Qt's focus, which hands
    // it on to this window, still the composer. Some commit only when reset.
    if (qGuiApp) QGuiApplication::inputMethod()->commit();
    if (qGuiApp && Composer() == w) QGuiApplication::inputMethod()->reset();
    if (!Lookup(w)) return;
    // An input method that let the composition go without committing it: the text shown is
    // what was composed.
    if (w->ime->committed == committed)
        Deliver(w, QString(), 0, composed);
    else if (Composer() == w)
        Compose(w, QString(), 0);
}

// Qt counts the cursor in UTF-16 units, the window in characters.
int CharactersBefore(const QString& text, int units) {
    return int(QStringView(text).left(std::clamp(units, 0, int(text.size()))).toUcs4().size());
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
    // Asked at every caret move of an edit, mostly with no composition open.
    return index == GCS_COMPSTR && !context->composition.isEmpty() ? context->composition.toStdString() : std::string();
}

BOOL ImmNotifyIME(HIMC context, DWORD action, DWORD index, DWORD) {
    if (!context || action != NI_COMPOSITIONSTR || index != CPS_COMPLETE) return FALSE;
    WindowData* composer = Composer();
    if (composer && composer->ime.get() == context) Finish(composer);
    return TRUE;
}

void TranslateInputMethod(const QInputMethodEvent& e) {
    const QString preedit = e.preeditString();
    int cursor = int(preedit.size());
    for (const QInputMethodEvent::Attribute& a : e.attributes()) {
        if (a.type == QInputMethodEvent::Cursor) cursor = a.start;
    }
    Guarded([&] {
        if (WindowData* target = ImeTarget())
            Deliver(target, preedit, CharactersBefore(preedit, cursor), e.commitString());
    });
}

void FinishComposition() {
    if (WindowData* composer = Composer()) Finish(composer);
}

void WantInputPanel(bool wanted) {
    if (!qGuiApp || !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    if (wanted)
        QGuiApplication::inputMethod()->show();
    else
        QGuiApplication::inputMethod()->hide();
}

void ReportCompositionMoved() {
    gMoved = true;
    ReportWhenApplied();
}

QRect CompositionRectInTopLevel() {
    const WindowData* target = ImeTarget();
    if (!target || !target->ime || target->ime->form.dwStyle == CFS_DEFAULT) return CaretRectInTopLevel(true);
    const InputContext& context = *target->ime;
    const QPoint corner = OriginInTopLevel(target) + ClientRectInWindow(target).topLeft() +
                          QPoint(context.form.ptCurrentPos.x, context.form.ptCurrentPos.y);
    const int height =
        context.font ? QFontMetrics(MakeQFont(*context.font)).height() : CaretRectInTopLevel(true).height();
    return QRect(corner, QSize(1, std::max(1, height)));
}

std::optional<QFont> CompositionFont() {
    const WindowData* target = ImeTarget();
    if (!target || !target->ime || !target->ime->font) return std::nullopt;
    return MakeQFont(*target->ime->font);
}
