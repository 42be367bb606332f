#pragma once
// The object inspector: the window, its rows and grids, the in-place editor, the value-list
// drawers, the run-time designer and the start-up registrations.
#include "inspector/CustomDesigner.h"
#include "inspector/ObjectInspector.h"
#include "inspector/PropGrid.h"
#include "inspector/PropInplaceEditor.h"
#include "inspector/PropObject.h"
#include "inspector/Startup.h"
#include "inspector/ValueListDrawers.h"
