#pragma once
// The text of a single-line edit as characters, its selection and one level of undo.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

class EditBuffer {
public:
    const std::u32string& Text() const { return FText; }
    int Length() const { return int(FText.size()); }
    int Anchor() const { return FAnchor; }
    int Caret() const { return FCaret; }
    int SelStart() const { return std::min(FAnchor, FCaret); }
    int SelEnd() const { return std::max(FAnchor, FCaret); }
    bool HasSelection() const { return FAnchor != FCaret; }
    std::u32string Selected() const {
        return FText.substr(std::size_t(SelStart()), std::size_t(SelEnd() - SelStart()));
    }

    // Replaces everything; the caret goes to the start and the undo is forgotten.
    void SetText(std::u32string text);
    // Both ends are clamped to the text; ends a run of typing.
    void Select(int anchor, int caret);
    // Inserts as much of `s` as the limit (in characters) leaves room for. A typed
    // character continues the undo step of the characters typed just before it. False
    // when nothing changed.
    enum class Undo { None, Step, Typing };
    bool ReplaceSelection(std::u32string_view s, Undo undo, std::size_t limit);
    // Swaps the text with the state before the last change, so undoing twice redoes.
    bool UndoLast();
    bool CanUndo() const { return FUndo.has_value(); }
    void ForgetUndo();

    // The bounds of the word at a position (letters and digits, or else a single character).
    int WordStart(int pos) const;
    int WordEnd(int pos) const;

private:
    struct Snapshot {
        std::u32string text;
        int anchor = 0;
        int caret = 0;
    };
    std::u32string FText;
    int FAnchor = 0;
    int FCaret = 0;
    std::optional<Snapshot> FUndo;
    bool FTyping = false;
};
