// Editing the characters of a single-line edit.
#include "windowing/internal/EditBuffer.h"
#include <QChar>
#include <algorithm>

namespace {
bool IsWordChar(char32_t c) { return QChar::isLetterOrNumber(c) || c == U'_'; }
}  // namespace

void EditBuffer::SetText(std::u32string text) {
    FText = std::move(text);
    FAnchor = FCaret = 0;
    ForgetUndo();
}

// Clamps both ends, so callers may pass positions one step outside the text. It also ends a typing
// run: the next typed character takes a fresh undo snapshot.
void EditBuffer::Select(int anchor, int caret) {
    FAnchor = std::clamp(anchor, 0, Length());
    FCaret = std::clamp(caret, 0, Length());
    FTyping = false;
}

bool EditBuffer::ReplaceSelection(std::u32string_view s, Undo undo, std::size_t limit) {
    const std::size_t kept = FText.size() - std::size_t(SelEnd() - SelStart());
    // Text already over the limit leaves no room instead of wrapping round: limit 5 with 8
    // characters, 2 of them selected, gives kept 6 and room 0, so the selection can still be
    // deleted.
    const std::size_t room = limit > kept ? limit - kept : 0;
    const std::u32string_view inserted = s.substr(0, std::min(room, s.size()));
    if (inserted.empty() && !HasSelection()) return false;
    if (undo == Undo::None) {
        FUndo.reset();
    } else if (undo == Undo::Step || !FTyping) {
        // Taken before the text changes. Within a typing run the first snapshot stays, so one undo
        // removes the whole run.
        FUndo = Snapshot{FText, FAnchor, FCaret};
    }
    const int start = SelStart();
    FText.replace(std::size_t(start), std::size_t(SelEnd() - start), inserted);
    FAnchor = FCaret = start + int(inserted.size());
    FTyping = undo == Undo::Typing;
    return true;
}

bool EditBuffer::UndoLast() {
    if (!FUndo) return false;
    Snapshot now{FText, FAnchor, FCaret};
    FText = std::move(FUndo->text);
    FAnchor = FUndo->anchor;
    FCaret = FUndo->caret;
    // The state just left becomes the snapshot, so a second undo acts as a redo.
    FUndo = std::move(now);
    FTyping = false;
    return true;
}

void EditBuffer::ForgetUndo() {
    FUndo.reset();
    FTyping = false;
}

int EditBuffer::WordStart(int pos) const {
    pos = std::clamp(pos, 0, Length());
    if (pos < Length() && !IsWordChar(FText[std::size_t(pos)])) return pos;
    while (pos > 0 && IsWordChar(FText[std::size_t(pos - 1)])) --pos;
    return pos;
}

// A separator counts as a unit of its own: in "ab cd" WordEnd(0) is 2 and WordEnd(2) is 3, while
// WordStart(2) stays at 2.
int EditBuffer::WordEnd(int pos) const {
    pos = std::clamp(pos, 0, Length());
    if (pos < Length() && !IsWordChar(FText[std::size_t(pos)])) return pos + 1;
    while (pos < Length() && IsWordChar(FText[std::size_t(pos)])) ++pos;
    return pos;
}
