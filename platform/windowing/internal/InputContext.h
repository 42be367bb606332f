#pragma once
// The window system's side of input contexts: the host's input-method events become
// composition messages, and the host tells the input method where composition happens.
#include <QFont>
#include <QRect>
#include <QString>
#include <optional>
#include "windowing/InputMethod.h"

struct WindowData;

struct InputContext {
    COMPOSITIONFORM form;
    std::optional<LOGFONT> font;
    QString composition;
    int cursor = 0;
};

// The focused window's composition becomes `preedit` (with the input method's cursor at
// `cursor`), then `commit` is typed.
void TranslateInputMethod(const QString& preedit, int cursor, const QString& commit);
// Where the focused window composes, in its top-level window's coordinates: the
// composition window's corner with the height of its font, else the caret.
QRect CompositionRectInTopLevel();
// The focused window's composition font, when one is set.
std::optional<QFont> CompositionFont();
