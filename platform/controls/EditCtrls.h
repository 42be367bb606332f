#pragma once
// The single-line edit over the standard "EDIT" window class.
#include <utility>

#include "controls/WindowClassControl.h"

class TEdit : public TWindowClassControl {
    OI_DECLARE_CLASS(TEdit)
public:
    explicit TEdit(TComponent* owner);
    ~TEdit() override;

    // The most characters the user may enter; 0 for no limit.
    int GetMaxLength() const { return FMaxLength; }
    void SetMaxLength(int value);
    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    // Selects the whole text when the focus comes by keyboard.
    bool GetAutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool value) { FAutoSelect = value; }
    // The input method the edit asks for; kept for the inspector, the host's own is used.
    const std::string& GetImeName() const { return FImeName; }
    void SetImeName(const std::string& value) { FImeName = value; }
    // The user changed the text since this was last cleared.
    bool GetModified() const;
    void SetModified(bool value);
    // Character positions of the selection.
    int GetSelStart() const;
    void SetSelStart(int value);
    int GetSelLength() const;
    void SetSelLength(int value);
    void SelectAll();

    // The text changed, by the user or by the program.
    TNotifyEvent OnChange;

    void Dispatch(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;
    void DoEnter() override;
    void TextChanged() override;

private:
    // Start and end of the selection.
    std::pair<DWORD, DWORD> Selection() const;

    int FMaxLength = 0;
    bool FReadOnly = false;
    bool FAutoSelect = true;
    std::string FImeName;
};
