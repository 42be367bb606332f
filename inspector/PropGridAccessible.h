#pragma once
// The property grid as assistive technology reads it: a tree table whose rows are the shown
// rows, each with a name cell (level, expanded state) and a value cell (text, or a check box
// for Booleans) that holds the in-place editor while the row is current.
class TPropGrid;

// A shown row's value was read anew.
void AnnounceRowValue(TPropGrid& grid, int row);
// Rows were shown or hidden.
void AnnounceRowsChanged(TPropGrid& grid);
