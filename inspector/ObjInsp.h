#pragma once
// The object inspector: the window, its rows and grids, and the run-time designer.
#include "inspector/CustomDesigner.h"
#include "inspector/ObjectInspector.h"
#include "inspector/PropGrid.h"
#include "inspector/PropObject.h"
