#pragma once
// One direction of a grid, columns or rows: their sizes, how many stay fixed at the start,
// the first scrollable one on show, and the grid line after each. Positions are client
// pixels along that direction.
#include <vector>

struct TGridAxis {
    const std::vector<int>& Sizes;
    int Fixed = 0;
    int First = 0;
    int Line = 0;

    int Count() const { return static_cast<int>(Sizes.size()); }
    // Where cell `i` starts; -1 when it is scrolled away before First.
    int Start(int i) const;
    // The pixels the fixed cells take, lines included.
    int FixedExtent() const;
    // The cell under a position, or -1.
    int At(int pos) const;
    // Scrollable cells from First on that show whole in `extent` pixels (the last one's line
    // may be cut off).
    int Fitting(int extent) const;
    // The greatest First that still fills `extent` to the last cell; the last cell alone when
    // it does not fit whole.
    int MaxFirst(int extent) const;
    // The First that brings cell `i` into view, as little moved as may be.
    int FirstShowing(int i, int extent) const;
};
