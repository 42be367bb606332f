#pragma once
// The common dialogs: colour, font, open and save (and their picture variants). Execute is
// modal and reports whether the user accepted; it goes through the dialog seam
// (DialogSeam.h), which shows the real dialog unless an answer is queued.
#include <memory>
#include <string>
#include <vector>

#include "controls/DialogSeam.h"
#include "core/Component.h"
#include "core/Set.h"
#include "core/Strings.h"
#include "graphics/Font.h"

class TCommonDialog : public TComponent {
    OI_DECLARE_CLASS(TCommonDialog)
public:
    using TComponent::TComponent;
    virtual bool Execute() = 0;
    int32_t GetHelpContext() const { return FHelpContext; }
    void SetHelpContext(int32_t context) { FHelpContext = context; }

protected:
    // The real dialog, for the request; fills the answer.
    static TDialogAnswer ShowRealDialog(const TDialogRequest& request);

private:
    int32_t FHelpContext = 0;
};

enum TColorDialogOption : uint8_t { cdFullOpen, cdPreventFullOpen, cdShowHelp, cdSolidColor, cdAnyColor };
using TColorDialogOptions = TSet<TColorDialogOption>;
PTypeInfo TypeInfo_TColorDialogOptions();

class TColorDialog : public TCommonDialog {
    OI_DECLARE_CLASS(TColorDialog)
public:
    explicit TColorDialog(TComponent* owner);
    bool Execute() override;

    TColor GetColor() const { return FColor; }
    void SetColor(TColor color) { FColor = color; }
    // Lines "ColorA" .. "ColorP" = the colour in upper-case hexadecimal, blue first.
    TStrings* GetCustomColors() const { return FCustomColors.get(); }
    TColorDialogOptions Options;

private:
    // Refills all 16 lines from the slots, an unset slot (-1) as eight F digits.
    void SetCustomColorSlots(const std::vector<TColor>& slots);
    TColor FColor = clBlack;
    std::unique_ptr<TStringList> FCustomColors;
};

enum TFontDialogOption : uint8_t {
    fdAnsiOnly,
    fdTrueTypeOnly,
    fdEffects,
    fdFixedPitchOnly,
    fdForceFontExist,
    fdNoFaceSel,
    fdNoOEMFonts,
    fdNoSimulations,
    fdNoSizeSel,
    fdNoStyleSel,
    fdNoVectorFonts,
    fdShowHelp,
    fdWysiwyg,
    fdLimitSize,
    fdScalableOnly,
    fdApplyButton
};
using TFontDialogOptions = TSet<TFontDialogOption>;
PTypeInfo TypeInfo_TFontDialogOptions();

class TFontDialog : public TCommonDialog {
    OI_DECLARE_CLASS(TFontDialog)
public:
    explicit TFontDialog(TComponent* owner);
    bool Execute() override;
    TFont* GetFont() const { return FFont.get(); }
    void SetFont(TFont* font) { FFont->Assign(font); }
    TFontDialogOptions Options{fdEffects};

private:
    std::unique_ptr<TFont> FFont;
};

enum TOpenOption : uint8_t {
    ofReadOnly,
    ofOverwritePrompt,
    ofHideReadOnly,
    ofNoChangeDir,
    ofShowHelp,
    ofNoValidate,
    ofAllowMultiSelect,
    ofExtensionDifferent,
    ofPathMustExist,
    ofFileMustExist,
    ofCreatePrompt,
    ofShareAware,
    ofNoReadOnlyReturn,
    ofNoTestFileCreate,
    ofNoNetworkButton,
    ofNoLongNames,
    ofOldStyleDialog,
    ofNoDereferenceLinks,
    ofEnableIncludeNotify,
    ofEnableSizing
};
using TOpenOptions = TSet<TOpenOption>;
PTypeInfo TypeInfo_TOpenOptions();

class TOpenDialog : public TCommonDialog {
    OI_DECLARE_CLASS(TOpenDialog)
public:
    using TCommonDialog::TCommonDialog;
    bool Execute() override;

    std::string FileName;
    // "description|pattern|description|pattern..."
    std::string Filter;
    int32_t FilterIndex = 1;
    // Added, with a dot, to a chosen name that has no extension.
    std::string DefaultExt;
    std::string InitialDir;
    std::string Title;
    TOpenOptions Options{ofHideReadOnly};

protected:
    virtual TDialogKind Kind() const { return TDialogKind::Open; }
    virtual bool HasPreview() const { return false; }
};

class TSaveDialog : public TOpenDialog {
    OI_DECLARE_CLASS(TSaveDialog)
public:
    using TOpenDialog::TOpenDialog;

protected:
    TDialogKind Kind() const override { return TDialogKind::Save; }
};

// The file dialogs with a preview of the chosen picture.
class TOpenPictureDialog : public TOpenDialog {
    OI_DECLARE_CLASS(TOpenPictureDialog)
public:
    explicit TOpenPictureDialog(TComponent* owner);

protected:
    bool HasPreview() const override { return true; }
};

class TSavePictureDialog : public TSaveDialog {
    OI_DECLARE_CLASS(TSavePictureDialog)
public:
    explicit TSavePictureDialog(TComponent* owner);

protected:
    bool HasPreview() const override { return true; }
};

// The 16 custom colour slots that "ColorA" .. "ColorP" lines give: each line's value read as
// hexadecimal; -1 for a missing or unreadable line.
std::vector<TColor> CustomColorSlotsOf(const TStrings& lines);

// The name with `.ext` added when it has no extension and `ext` is not empty.
std::string ApplyDefaultExt(const std::string& fileName, const std::string& ext);
