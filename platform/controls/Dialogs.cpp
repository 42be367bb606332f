/*
 * Registers the common dialogs with their properties and runs them. Each Execute copies the
 * dialog's properties into a request, Run obtains an answer from the queue or from the real
 * dialog, and only an accepted answer is written back, so a cancelled dialog keeps its properties
 * as they were. The custom colours travel as text lines in the property and as numbered slots in
 * the answer, with a pair of functions here converting between the two.
 */
#include "controls/Dialogs.h"

#include "core/ClassBuilder.h"
#include "core/NumberText.h"
#include "graphics/GraphicFormats.h"

namespace {

constexpr int kCustomColorCount = 16;

// Slot 0 is "ColorA" and slot 15, the last, is "ColorP".
std::string SlotName(int slot) { return std::string("Color") + static_cast<char>('A' + slot); }

// Copies the text, so a logged request still shows the lines as given after the dialog has
// rewritten its list.
std::vector<std::string> Lines(const TStrings& strings) {
    std::vector<std::string> lines;
    for (int i = 0; i < strings.Count(); ++i) lines.push_back(strings.Strings(i));
    return lines;
}

// A queued cancel is an answer too: it is returned as it is, and the real dialog is called only
// when nothing is queued.
TDialogAnswer Run(const TDialogRequest& request, TDialogAnswer (*real)(const TDialogRequest&)) {
    std::optional<TDialogAnswer> scripted = TakeDialogAnswer(request);
    return scripted ? *scripted : real(request);
}

}  // namespace

PTypeInfo TypeInfo_TColorDialogOptions() {
    // The set type is given the address of its element type, so the element is static as well and
    // is built first.
    static const TTypeInfo element = MakeEnumType(
        "TColorDialogOption", {"cdFullOpen", "cdPreventFullOpen", "cdShowHelp", "cdSolidColor", "cdAnyColor"});
    static const TTypeInfo info = MakeSetType("TColorDialogOptions", &element);
    return &info;
}

PTypeInfo TypeInfo_TFontDialogOptions() {
    static const TTypeInfo element =
        MakeEnumType("TFontDialogOption",
                     {"fdAnsiOnly", "fdTrueTypeOnly", "fdEffects", "fdFixedPitchOnly", "fdForceFontExist",
                      "fdNoFaceSel", "fdNoOEMFonts", "fdNoSimulations", "fdNoSizeSel", "fdNoStyleSel",
                      "fdNoVectorFonts", "fdShowHelp", "fdWysiwyg", "fdLimitSize", "fdScalableOnly", "fdApplyButton"});
    static const TTypeInfo info = MakeSetType("TFontDialogOptions", &element);
    return &info;
}

PTypeInfo TypeInfo_TOpenOptions() {
    static const TTypeInfo element = MakeEnumType(
        "TOpenOption",
        {"ofReadOnly",     "ofOverwritePrompt",  "ofHideReadOnly",       "ofNoChangeDir",         "ofShowHelp",
         "ofNoValidate",   "ofAllowMultiSelect", "ofExtensionDifferent", "ofPathMustExist",       "ofFileMustExist",
         "ofCreatePrompt", "ofShareAware",       "ofNoReadOnlyReturn",   "ofNoTestFileCreate",    "ofNoNetworkButton",
         "ofNoLongNames",  "ofOldStyleDialog",   "ofNoDereferenceLinks", "ofEnableIncludeNotify", "ofEnableSizing"});
    static const TTypeInfo info = MakeSetType("TOpenOptions", &element);
    return &info;
}

const TClass& TCommonDialog::StaticClass() {
    static const TClass& cls =
        TClassBuilder<TCommonDialog, TComponent>("TCommonDialog")
            .Property("HelpContext", TypeInfo_Integer(), &TCommonDialog::GetHelpContext, &TCommonDialog::SetHelpContext)
            .Build();
    return cls;
}

const TClass& TColorDialog::StaticClass() {
    // CustomColors is registered without a setter, so the list the dialog owns cannot be replaced
    // through the property.
    static const TClass& cls =
        TClassBuilder<TColorDialog, TCommonDialog>("TColorDialog")
            .Property("Color", TypeInfo_TColor(), &TColorDialog::GetColor, &TColorDialog::SetColor)
            .Property("CustomColors", ClassInfoOf<TStrings>(), &TColorDialog::GetCustomColors, nullptr)
            .Property("Options", TypeInfo_TColorDialogOptions(), &TColorDialog::Options, &TColorDialog::Options)
            .Build();
    return cls;
}

const TClass& TFontDialog::StaticClass() {
    static const TClass& cls =
        TClassBuilder<TFontDialog, TCommonDialog>("TFontDialog")
            .Property("Font", ClassInfoOf<TFont>(), &TFontDialog::GetFont, &TFontDialog::SetFont)
            .Property("Options", TypeInfo_TFontDialogOptions(), &TFontDialog::Options, &TFontDialog::Options)
            .Build();
    return cls;
}

const TClass& TOpenDialog::StaticClass() {
    static const TClass& cls =
        TClassBuilder<TOpenDialog, TCommonDialog>("TOpenDialog")
            .Property("DefaultExt", TypeInfo_String(), &TOpenDialog::DefaultExt, &TOpenDialog::DefaultExt)
            .Property("FileName", TypeInfo_String(), &TOpenDialog::FileName, &TOpenDialog::FileName)
            .Property("Filter", TypeInfo_String(), &TOpenDialog::Filter, &TOpenDialog::Filter)
            .Property("FilterIndex", TypeInfo_Integer(), &TOpenDialog::FilterIndex, &TOpenDialog::FilterIndex)
            .Property("InitialDir", TypeInfo_String(), &TOpenDialog::InitialDir, &TOpenDialog::InitialDir)
            .Property("Options", TypeInfo_TOpenOptions(), &TOpenDialog::Options, &TOpenDialog::Options)
            .Property("Title", TypeInfo_String(), &TOpenDialog::Title, &TOpenDialog::Title)
            .Build();
    return cls;
}

const TClass& TSaveDialog::StaticClass() {
    static const TClass& cls = TClassBuilder<TSaveDialog, TOpenDialog>("TSaveDialog").Build();
    return cls;
}

const TClass& TOpenPictureDialog::StaticClass() {
    static const TClass& cls = TClassBuilder<TOpenPictureDialog, TOpenDialog>("TOpenPictureDialog").Build();
    return cls;
}

const TClass& TSavePictureDialog::StaticClass() {
    static const TClass& cls = TClassBuilder<TSavePictureDialog, TSaveDialog>("TSavePictureDialog").Build();
    return cls;
}

// Reads the lines into 16 slots, where -1 means no colour. "ColorB=FF0000" sets slot 1 to
// 0xFF0000; a slot whose line is absent or is not a number stays -1, and lines with other names
// are ignored.
std::vector<TColor> CustomColorSlotsOf(const TStrings& lines) {
    std::vector<TColor> slots(kCustomColorCount, -1);
    for (int slot = 0; slot < kCustomColorCount; ++slot) {
        if (lines.IndexOfName(SlotName(slot)) < 0) continue;
        int32_t value = -1;
        // The "$" prefix makes the text read as hexadecimal, the form SetCustomColorSlots writes.
        if (TryStrToInt("$" + lines.Values(SlotName(slot)), value)) slots[static_cast<size_t>(slot)] = value;
    }
    return slots;
}

// Adds the extension, given without its dot, to a name that has none. With "txt", "out/report"
// becomes "out/report.txt", while "out/report.doc" is returned unchanged.
std::string ApplyDefaultExt(const std::string& fileName, const std::string& ext) {
    // An empty name stays empty instead of turning into a bare ".txt".
    if (fileName.empty() || ext.empty()) return fileName;
    const size_t slash = fileName.find_last_of('/');
    const size_t dot = fileName.find_last_of('.');
    // Only a dot in the last path part counts. In "v1.2/report" the last dot is at 2 and the slash
    // at 4, so the name has no extension; a dot directly after the slash, as in "out/.cfg", begins
    // the name and does not count either.
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return hasExtension ? fileName : fileName + "." + ext;
}

TColorDialog::TColorDialog(TComponent* owner) : TCommonDialog(owner), FCustomColors(std::make_unique<TStringList>()) {}

bool TColorDialog::Execute() {
    TDialogRequest request;
    request.Kind = TDialogKind::Color;
    request.Options = Options.Bits();
    request.HelpContext = GetHelpContext();
    request.Color = FColor;
    request.CustomColors = Lines(*FCustomColors);
    const TDialogAnswer answer = Run(request, ShowRealDialog);
    if (!answer.Accept) return false;
    FColor = answer.Color;
    // When the answer carries no slots, the current lines are parsed and written back. That also
    // puts them in standard form: 16 lines in slot order, with unrelated lines dropped. The
    // parsing finishes before the list is cleared, so reading and rewriting the same list does not
    // clash.
    SetCustomColorSlots(answer.CustomColorSlots ? *answer.CustomColorSlots : CustomColorSlotsOf(*FCustomColors));
    return true;
}

// Always writes 16 lines: missing slots count as -1 and extra ones are ignored. The value 255 in
// slot 0 becomes "ColorA=0000FF", and -1 becomes "FFFFFFFF", whose eight digits set it apart from
// a six-digit colour.
void TColorDialog::SetCustomColorSlots(const std::vector<TColor>& slots) {
    // Groups the clearing and the 16 additions into one update of the list.
    FCustomColors->BeginUpdate();
    FCustomColors->Clear();
    for (int slot = 0; slot < kCustomColorCount; ++slot) {
        const TColor value = static_cast<size_t>(slot) < slots.size() ? slots[static_cast<size_t>(slot)] : -1;
        FCustomColors->Add(SlotName(slot) + "=" + (value == -1 ? std::string("FFFFFFFF") : IntToHex(value, 6)));
    }
    FCustomColors->EndUpdate();
}

TFontDialog::TFontDialog(TComponent* owner) : TCommonDialog(owner), FFont(std::make_unique<TFont>()) {}

bool TFontDialog::Execute() {
    TDialogRequest request;
    request.Kind = TDialogKind::Font;
    request.Options = Options.Bits();
    request.HelpContext = GetHelpContext();
    // The request takes the font's values, not a pointer to FFont, so a logged request does not
    // change when the answer is applied.
    request.Font = TDialogFont::From(*FFont);
    const TDialogAnswer answer = Run(request, ShowRealDialog);
    if (!answer.Accept) return false;
    // An accepted answer may come without a font; Execute then still returns true and FFont keeps
    // its settings.
    if (answer.Font) answer.Font->AssignTo(*FFont);
    return true;
}

bool TOpenDialog::Execute() {
    TDialogRequest request;
    request.Kind = Kind();
    request.Options = Options.Bits();
    request.HelpContext = GetHelpContext();
    request.FileName = FileName;
    request.Filter = Filter;
    request.FilterIndex = FilterIndex;
    request.DefaultExt = DefaultExt;
    request.InitialDir = InitialDir;
    // Without a title of its own the dialog says what it does.
    request.Title = !Title.empty() ? Title : request.Kind == TDialogKind::Save ? "Save As" : "Open";
    request.Preview = HasPreview();
    const TDialogAnswer answer = Run(request, ShowRealDialog);
    if (!answer.Accept) return false;
    // The extension is completed here, after Run, so queued answers and real ones are treated
    // alike. DefaultExt also goes into the request, and a name that comes back with an extension
    // is not given a second one.
    FileName = ApplyDefaultExt(answer.FileName, DefaultExt);
    if (answer.FilterIndex > 0) FilterIndex = answer.FilterIndex;
    return true;
}

TOpenPictureDialog::TOpenPictureDialog(TComponent* owner) : TOpenDialog(owner) {
    // Only a starting value: Filter is an ordinary property and can be set to something else
    // before Execute.
    Filter = GraphicFilter(&TGraphic::StaticClass());
}

TSavePictureDialog::TSavePictureDialog(TComponent* owner) : TSaveDialog(owner) {
    // Set again here because this class descends from TSaveDialog and so does not run the
    // constructor of TOpenPictureDialog.
    Filter = GraphicFilter(&TGraphic::StaticClass());
}
