#pragma once
// Picture editing: the picture editor dialog and component, and the property and component
// editors that open it.
#include "picture/GraphicEditors.h"
#include "picture/PictureEditor.h"
#include "picture/PictureEditorDlg.h"
