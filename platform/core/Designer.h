#pragma once
// The form designer's base: the partner that edits the components of one root component (a
// form) and that property editors report their changes to.
#include <cstdint>
#include <string>

#include "core/Component.h"

class TDesigner {
public:
    TDesigner() = default;
    virtual ~TDesigner() = default;
    TDesigner(const TDesigner&) = delete;
    TDesigner& operator=(const TDesigner&) = delete;

    // Tells the designer that `component` is inserted into or removed from the design.
    virtual void Notification(TComponent* component, TOperation operation) = 0;
    // Some value of the design has changed: whatever shows values must be brought up to date.
    virtual void Modified() = 0;
    // Redraws the alignment grid of the design surface.
    virtual void PaintGrid() = 0;
    // Asks whether `component` may be renamed; raises an exception to refuse.
    virtual void ValidateRename(TComponent* component, const std::string& curName, const std::string& newName) = 0;
    // Whether the designer takes window message `message` sent to `sender` for itself.
    virtual bool IsDesignMsg(TComponent* sender, uint32_t message) = 0;

    // The root component of the design; not owned.
    TComponent* Root = nullptr;
};
