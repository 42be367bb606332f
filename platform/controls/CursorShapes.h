#pragma once
// The screen's own cursors for the shapes that have no standard cursor: dragging one or
// several items, no drop here, the column and row splitters, and waiting for a query.
#include "controls/CursorIdents.h"
#include "windowing/WinTypes.h"

// A new cursor of that shape, or null for another cursor.
HCURSOR CreateOwnCursor(TCursor cursor);
