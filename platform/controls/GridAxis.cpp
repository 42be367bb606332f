/*
 * Converts between cell indexes and pixels by adding up cell sizes, each with its line. The walks
 * pass from the fixed cells straight to First, so cells scrolled away take no space.
 */
#include "controls/GridAxis.h"

#include <algorithm>

namespace {
int Step(const TGridAxis& axis, int i) { return axis.Sizes[static_cast<size_t>(i)] + axis.Line; }
}  // namespace

int TGridAxis::FixedExtent() const {
    int extent = 0;
    for (int i = 0; i < Fixed; ++i) extent += Step(*this, i);
    return extent;
}

int TGridAxis::Start(int i) const {
    if (i >= Fixed && i < First) return -1;
    int pos = 0;
    for (int c = 0; c < Fixed && c < i; ++c) pos += Step(*this, c);
    for (int c = First; c < i; ++c) pos += Step(*this, c);
    return pos;
}

int TGridAxis::At(int pos) const {
    if (pos < 0) return -1;
    int end = 0;
    for (int i = 0; i < Count(); ++i) {
        if (i == Fixed) i = First;
        if (i >= Count()) break;
        end += Step(*this, i);
        if (pos < end) return i;
    }
    return -1;
}

int TGridAxis::Fitting(int extent) const {
    // One Line is added because the last cell's line may be cut off: two cells of 64 with lines of
    // 1 need 130, and fit an extent of 129.
    const int room = extent - FixedExtent() + Line;
    int used = 0, fitting = 0;
    for (int i = First; i < Count(); ++i) {
        used += Step(*this, i);
        if (used > room) break;
        ++fitting;
    }
    return fitting;
}

int TGridAxis::MaxFirst(int extent) const {
    const int room = extent - FixedExtent() + Line;
    int first = Count() - 1;
    if (first < Fixed) return Fixed;
    for (int used = Step(*this, first); first > Fixed && used + Step(*this, first - 1) <= room; --first)
        used += Step(*this, first - 1);
    return first;
}

// A cell before First becomes First itself; for a later one, leading cells are dropped until it
// fits or stands first.
int TGridAxis::FirstShowing(int i, int extent) const {
    if (i < Fixed || i < First) return std::max(i, Fixed);
    const int room = extent - FixedExtent() + Line;
    int first = First, used = 0;
    for (int c = First; c <= i; ++c) used += Step(*this, c);
    while (first < i && used > room) used -= Step(*this, first++);
    return first;
}
