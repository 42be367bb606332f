/*
 * Sets up and tears down the inspector's shared tables, guarded by a call count that runs
 * downwards from 0. Start-up creates the drawer registry and the cursor strip, then registers the
 * property editors, a component editor and two value-list drawers. Shut-down frees the two global
 * objects; the drawers are static objects that the registry merely points to. Calls have to pair
 * up, start-up first.
 */
#include "inspector/Startup.h"

#include <cstdint>

#include "controls/ExtCtrls.h"
#include "controls/MPlayer.h"
#include "core/ClassBuilder.h"
#include "framework/DsgnIntf.h"
#include "graphics/GraphicErrors.h"
#include "inspector/ValueListDrawers.h"
#include "picture/GraphicEditors.h"

namespace {
// Below 0 while started: the first start-up takes it from 0 and the matching shut-down
// brings it back.
int32_t StartupCount = 0;

void RegisterEditors() {
    RegisterPropertyEditor(TypeInfo_TFontName(), &TFont::StaticClass(), "Name", TFontNameProperty::StaticEditorClass());
    RegisterPropertyEditor(TypeInfo_TFontCharset(), &TFont::StaticClass(), "Charset",
                           TFontCharsetProperty::StaticEditorClass());
    RegisterPropertyEditor(TypeInfo_TImeName(), nullptr, "ImeName", TStringProperty::StaticEditorClass());
    RegisterPropertyEditor(TypeInfo_TColor(), nullptr, "", TColorProperty::StaticEditorClass());
    RegisterPropertyEditor(ClassInfoOf<TFont>(), nullptr, "", TFontProperty::StaticEditorClass());
    RegisterPropertyEditor(TypeInfo_TCursor(), nullptr, "Cursor", TCursorProperty::StaticEditorClass());
    RegisterPropertyEditor(TypeInfo_TCaption(), nullptr, "Caption", TCaptionProperty::StaticEditorClass());
    RegisterPropertyEditor(TypeInfo_TModalResult(), nullptr, "ModalResult", TModalResultProperty::StaticEditorClass());
    // Many properties are plain strings, so this entry also names the class and the property it is
    // meant for.
    RegisterPropertyEditor(TypeInfo_String(), &TMediaPlayer::StaticClass(), "FileName",
                           TMPFilenameProperty::StaticEditorClass());
    RegisterPropertyEditor(TypeInfo_TTabOrder(), nullptr, "TabOrder", TTabOrderProperty::StaticEditorClass());
    RegisterPropertyEditor(TypeInfo_TDate(), nullptr, "", TDateProperty::StaticEditorClass());
    RegisterPropertyEditor(TypeInfo_TTime(), nullptr, "", TTimeProperty::StaticEditorClass());
    RegisterPropertyEditor(TypeInfo_TDateTime(), nullptr, "", TDateTimeProperty::StaticEditorClass());
    RegisterPropertyEditor(ClassInfoOf<TPicture>(), nullptr, "", TPictureProperty::StaticEditorClass());
    RegisterPropertyEditor(ClassInfoOf<TGraphic>(), nullptr, "", TGraphicProperty::StaticEditorClass());
}
}  // namespace

void ObjInspStartup() {
    // The test sees the count before the decrement: a first call finds 0 and leaves -1, a second
    // finds -1, leaves -2 and returns. Two shut-downs then reach -1 and 0, and the one that
    // reaches 0 frees.
    if (StartupCount-- != 0) return;
    // Has to exist before the RegisterValueListDrawer calls below, which use the list without a
    // null test.
    ValueListDrawers = std::make_unique<TStringList>();
    CursorBitmap = std::make_unique<TBitmap>();
    // A missing resource leaves the strip empty, and the cursor list without pictures.
    try {
        CursorBitmap->LoadFromResourceName("CRBITMAP");
    } catch (const EInvalidGraphicOperation&) {
    } catch (const EInvalidGraphic&) {
    }
    RegisterEditors();
    RegisterComponentEditor(&TImage::StaticClass(), TGraphicEditor::StaticEditorClass());
    RegisterValueListDrawer(TColorProperty::StaticEditorClass(), TColorDrawer::Shared());
    RegisterValueListDrawer(TCursorProperty::StaticEditorClass(), TCursorDrawer::Shared());
}

void ObjInspShutdown() {
    if (++StartupCount != 0) return;
    // Both pointers become null, which FindValueListDrawer and TCursorDrawer::DrawItem test for.
    ValueListDrawers.reset();
    CursorBitmap.reset();
}
