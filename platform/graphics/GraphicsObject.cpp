/*
 * Makes the window-system handle of a drawing tool when it is first asked for and drops it on each
 * change, so the next request builds one from the new description.
 */
#include "graphics/GraphicsObject.h"

#include "core/ClassBuilder.h"
#include "windowing/GdiObjects.h"

const TClass& TGraphicsObject::StaticClass() {
    static const TClass& cls = TClassBuilder<TGraphicsObject, TPersistent>("TGraphicsObject").Build();
    return cls;
}

TGraphicsObject::~TGraphicsObject() {
    if (FHandle) DeleteObject(FHandle);
}

HGDIOBJ TGraphicsObject::GdiHandle() const {
    if (!FHandle) FHandle = CreateHandle();
    return FHandle;
}

void TGraphicsObject::Changed() {
    HGDIOBJ old = FHandle;
    FHandle = nullptr;
    OnChange(this);
    if (old) DeleteObject(old);
}
