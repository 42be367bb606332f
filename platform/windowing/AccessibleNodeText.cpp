// An edit window's text, caret and selection, read and set through the edit's messages. The
// edit counts characters; Qt counts UTF-16 units.
#include "windowing/MessageLoop.h"
#include "windowing/StandardControls.h"
#include "windowing/WindowApi.h"
#include "windowing/internal/AccessibleNode.h"

namespace {
// The UTF-16 offset of character `index` of `text`.
int ToUnits(const QString& text, int index) {
    // A surrogate pair is one character to the edit and two units to Qt. In a text of a letter, a
    // pair and a letter, character 2 starts at unit 3. An index past the end stops at the text's
    // size.
    int units = 0;
    for (int i = 0; i < index && units < text.size(); ++i)
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    return units;
}

// The way back from ToUnits. An offset that falls inside a surrogate pair counts the whole pair:
// in the same text, units 2 and 3 both give 2 characters. A negative offset gives 0.
int ToChars(const QString& text, int units) {
    int chars = 0;
    for (int u = 0; u < units && u < text.size(); ++chars)
        u += text.at(u).isHighSurrogate() && u + 1 < text.size() ? 2 : 1;
    return chars;
}

// Start and end in the edit's characters, equal when nothing is selected. They are fetched through
// pointers because the message's return value has only 16 bits for each.
std::pair<int, int> Selection(HWND hwnd) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessage(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {int(start), int(end)};
}
}  // namespace

QString AccessibleNode::EditText() const { return QString::fromStdString(GetWindowText(hwnd)); }

// Both offsets are set before the checks, so the caller reads an empty range at 0 for an index
// other than 0 or an invalid node.
void AccessibleNode::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !isValid()) return;
    const auto [start, end] = Selection(hwnd);
    const QString text = EditText();
    *startOffset = ToUnits(text, start);
    *endOffset = ToUnits(text, end);
}

int AccessibleNode::selectionCount() const {
    if (!isValid()) return 0;
    const auto [start, end] = Selection(hwnd);
    return start != end ? 1 : 0;
}

// The edit has a single selection, so adding one replaces it.
void AccessibleNode::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

// Collapses the selection to its end and leaves the text alone.
void AccessibleNode::removeSelection(int) {
    if (isValid()) setCursorPosition(cursorPosition());
}

void AccessibleNode::setSelection(int, int startOffset, int endOffset) {
    if (!isValid()) return;
    const QString text = EditText();
    SendMessage(hwnd, EM_SETSEL, WPARAM(ToChars(text, startOffset)), LPARAM(ToChars(text, endOffset)));
}

// EM_GETSEL does not say which end carries the caret, so the selection's end is taken for it.
int AccessibleNode::cursorPosition() const {
    if (!isValid()) return 0;
    return ToUnits(EditText(), Selection(hwnd).second);
}

void AccessibleNode::setCursorPosition(int position) { setSelection(0, position, position); }

QString AccessibleNode::text(int startOffset, int endOffset) const {
    if (!isValid()) return {};
    // The offsets are already UTF-16 units and need no conversion; the end is exclusive, so 2 to 5
    // gives 3 units.
    return EditText().mid(startOffset, endOffset - startOffset);
}

int AccessibleNode::characterCount() const { return isValid() ? int(EditText().size()) : 0; }

QRect AccessibleNode::characterRect(int offset) const {
    if (!isValid()) return {};
    const QString text = EditText();
    const int index = ToChars(text, offset);
    const LRESULT from = SendMessage(hwnd, EM_POSFROMCHAR, WPARAM(index), 0);
    const LRESULT to = SendMessage(hwnd, EM_POSFROMCHAR, WPARAM(index + 1), 0);
    if (from == -1) return {};
    POINT p{GET_X_LPARAM(from), GET_Y_LPARAM(from)};
    ClientToScreen(hwnd, &p);
    // The width is the distance to the next character. Where there is no next position it is 1,
    // and where the next character lies further left the final max raises the negative distance to
    // 1.
    const int width = to == -1 ? 1 : GET_X_LPARAM(to) - GET_X_LPARAM(from);
    RECT client;
    GetClientRect(hwnd, &client);
    // The origin is in screen coordinates, but the height is measured in client coordinates, from
    // the character's top to the bottom of the client area.
    return QRect(p.x, p.y, std::max(width, 1), std::max(int(client.bottom) - GET_Y_LPARAM(from), 1));
}

int AccessibleNode::offsetAtPoint(const QPoint& point) const {
    if (!isValid()) return -1;
    POINT p{point.x(), point.y()};
    ScreenToClient(hwnd, &p);
    const LRESULT at = SendMessage(hwnd, EM_CHARFROMPOS, 0, MAKELPARAM(p.x, p.y));
    // The low word of the reply holds the character index, which is then turned into units.
    return ToUnits(EditText(), LOWORD(std::uintptr_t(at)));
}

void AccessibleNode::scrollToSubstring(int startIndex, int endIndex) {
    // Must come before the scroll, which follows the caret that this moves; the user's selection
    // changes with it.
    setSelection(0, startIndex, endIndex);
    SendMessage(hwnd, EM_SCROLLCARET, 0, 0);
}

// The whole text is reported as one run without attributes; a negative offset gives -1 for both
// ends.
QString AccessibleNode::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    if (offset < 0) *startOffset = *endOffset = -1;
    return {};
}
