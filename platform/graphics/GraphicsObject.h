#pragma once
// Base of fonts, pens and brushes: a described drawing tool that tells its owner (a canvas,
// a control) when it changes and keeps a window-system handle made from its description.
#include "core/Events.h"
#include "core/Object.h"
#include "windowing/WinTypes.h"

class TGraphicsObject : public TPersistent {
    OI_DECLARE_CLASS(TGraphicsObject)
public:
    TGraphicsObject() = default;
    TGraphicsObject(const TGraphicsObject&) = delete;
    TGraphicsObject& operator=(const TGraphicsObject&) = delete;
    ~TGraphicsObject() override;

    TNotifyEvent OnChange;

protected:
    // The handle for the current description, made on first use and owned by this object.
    HGDIOBJ GdiHandle() const;
    virtual HGDIOBJ CreateHandle() const = 0;
    // Call after the description changed: listeners see the new handle before the old one
    // is deleted, so a canvas can select the new one out of the old one's place first.
    void Changed();
    // Stores a new value of a description field, announcing a real change.
    template <class T>
    void SetField(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Changed();
    }

private:
    mutable HGDIOBJ FHandle = nullptr;
};
