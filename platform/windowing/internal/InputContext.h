#pragma once
// The window system's side of input contexts: the host's input-method events become
// composition messages for the composing window, focus moves finish its composition, and the
// host tells the input method where composition happens.
#include <QFont>
#include <QRect>
#include <QString>
#include <optional>
#include "windowing/InputMethod.h"

class QInputMethodEvent;
struct WindowData;

struct InputContext {
    COMPOSITIONFORM form;
    std::optional<LOGFONT> font;
    QString composition;
    // The input method's cursor in the composition, in characters.
    int cursor = 0;
    // Characters committed into the window so far.
    int committed = 0;
};

// An input-method event from the host: its commit is typed into the composing window (else
// the focused one), then its preedit becomes that window's composition.
void TranslateInputMethod(const QInputMethodEvent& e);
// Before the focus moves: the open composition, wherever it is, is committed into its window
// and ends, and Qt's input method is told to commit (or forget) it.
void FinishComposition();
// On Wayland an edit asks for the input panel when it gets the focus and lets it go with it.
void WantInputPanel(bool wanted);
// The caret or the composition window moved: Qt's input method is told, at once, or when
// the input-method event being applied is done.
void ReportCompositionMoved();
// Where the composing (else the focused) window composes, in its top-level window's
// coordinates: the composition window's corner with the height of its font, else the caret.
QRect CompositionRectInTopLevel();
// That window's composition font, when one is set.
std::optional<QFont> CompositionFont();
