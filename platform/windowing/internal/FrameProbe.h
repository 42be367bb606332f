#pragma once
// Asks the window manager what frame it would put around a window, before any window of
// that kind is shown.
#include <QMargins>
#include <QWidget>
#include <optional>

// The frame of a window with these flags (and of one size only, where `fixedSize`), from
// the window manager's answer to a frame extents request for an unmapped window; none
// where the platform or the window manager cannot tell before a window shows.
std::optional<QMargins> ProbeManagedFrame(Qt::WindowFlags flags, bool fixedSize);
