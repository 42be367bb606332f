#pragma once
// The media player as a component whose file name the inspector edits; it plays nothing.
#include <string>

#include "core/Component.h"

class TMediaPlayer : public TComponent {
    OI_DECLARE_CLASS(TMediaPlayer)
public:
    explicit TMediaPlayer(TComponent* owner) : TComponent(owner) {}
    const std::string& GetFileName() const { return FFileName; }
    void SetFileName(const std::string& name) { FFileName = name; }

private:
    std::string FFileName;
};
