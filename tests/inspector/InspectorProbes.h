#pragma once
// Components whose properties take the inspector's registered editors: colours, cursors,
// an enumeration, a Boolean, a caption that is written at every keystroke, a font edited
// through a dialog, and file names.
#include <memory>
#include <string>

#include "TestClasses.h"
#include "controls/CursorIdents.h"
#include "controls/MPlayer.h"
#include "graphics/Font.h"

class TProbe : public TComponent {
    OI_DECLARE_CLASS(TProbe)
public:
    explicit TProbe(TComponent* owner) : TComponent(owner), FFont(std::make_unique<TFont>()) {}

    TFont* GetFont() const { return FFont.get(); }
    void SetFont(TFont* font) { FFont->Assign(font); }

    int32_t Tint = clBtnFace;
    TCursor Pointer = crDefault;
    TTone Tone = toRed;
    bool Flag = false;
    std::string Title;
    std::string FileName;
    std::string FontName;

private:
    std::unique_ptr<TFont> FFont;
};

class TPlayerChild : public TMediaPlayer {
    OI_DECLARE_CLASS(TPlayerChild)
public:
    using TMediaPlayer::TMediaPlayer;
};
