#pragma once
// The one passage every common dialog goes through. Each Execute records what the dialog
// was given; when an answer is queued it takes that answer instead of showing the real
// dialog, which is how tests (and scripted runs) drive dialogs.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "graphics/Colors.h"
#include "graphics/Font.h"

enum class TDialogKind { Color, Font, Open, Save };

// The font as a dialog shows it; copied in from and out to a TFont.
struct TDialogFont {
    std::string Name;
    int Height = 0;
    TFontStyles Style;
    TColor Color = clBlack;
    TFontCharset Charset = 1;

    static TDialogFont From(const TFont& font);
    void AssignTo(TFont& font) const;
};

struct TDialogRequest {
    TDialogKind Kind = TDialogKind::Color;
    uint32_t Options = 0;  // the dialog's option set as bits
    int HelpContext = 0;
    TColor Color = clBlack;
    std::vector<std::string> CustomColors;  // the lines given, "ColorA=..." and so on
    TDialogFont Font;
    std::string FileName;
    std::string Filter;
    int FilterIndex = 1;
    std::string DefaultExt;
    std::string InitialDir;
    std::string Title;
    bool Preview = false;  // file dialogs that show the chosen picture
};

struct TDialogAnswer {
    bool Accept = false;
    TColor Color = clBlack;
    // Colour dialog: the 16 custom colour slots after the dialog, when the answer sets them.
    std::optional<std::vector<TColor>> CustomColorSlots;
    std::optional<TDialogFont> Font;
    std::string FileName;
    int FilterIndex = 0;  // 0 leaves the dialog's filter index as it was

    static TDialogAnswer Cancel() { return {}; }
    static TDialogAnswer AcceptColor(TColor color) {
        TDialogAnswer a;
        a.Accept = true;
        a.Color = color;
        return a;
    }
    static TDialogAnswer AcceptFile(std::string fileName) {
        TDialogAnswer a;
        a.Accept = true;
        a.FileName = std::move(fileName);
        return a;
    }
    static TDialogAnswer AcceptFont(TDialogFont font) {
        TDialogAnswer a;
        a.Accept = true;
        a.Font = std::move(font);
        return a;
    }
};

// Queues the answer for the next dialog that executes.
void PushDialogAnswer(TDialogAnswer answer);
// Every request since the last reset, oldest first.
const std::vector<TDialogRequest>& DialogRequests();
// Forgets the requests and the answers not yet taken.
void ResetDialogSeam();

// The next queued answer, recording the request; none when nothing is queued.
std::optional<TDialogAnswer> TakeDialogAnswer(const TDialogRequest& request);
