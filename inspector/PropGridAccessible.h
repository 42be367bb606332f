#pragma once
// The property grid as assistive technology reads it: a tree table whose rows are the shown
// rows, each with a name cell (level, expanded state) and a value cell (text, or a check box
// for Booleans) that holds the in-place editor while the row is current.
class TPropGrid;

// A shown row's value was read anew.
void AnnounceRowValue(TPropGrid& grid, int row);
// The rows were replaced.
void AnnounceRowsChanged(TPropGrid& grid);
// `count` rows came at `first` (the later ones moved down), or are about to go from there.
void AnnounceRowsShown(TPropGrid& grid, int first, int count);
void AnnounceRowsHiding(TPropGrid& grid, int first, int count);
// The row opened or closed.
void AnnounceExpanded(TPropGrid& grid, int row);
// The node that stands for the current row (the editor, or the value cell) is made anew and
// takes the focus, so that screen readers read the row again.
void AnnounceRowAgain(TPropGrid& grid);
// The editor's value was committed: it is told whole.
void AnnounceEditorValue(TPropGrid& grid);
// The current row is about to change: the editor leaves its value cell.
void AnnounceEditorLeaving(TPropGrid& grid);
