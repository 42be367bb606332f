#pragma once
// The nodes published for windows and their children: one per (window, child), made on first
// request, kept in Qt's cache and dropped as soon as the window goes or its children change.
#include <QAccessibleInterface>
#include <functional>
#include "windowing/Accessibility.h"

// The node of a window (CHILDID_SELF) or of a child it draws; null for a dead window.
QAccessibleInterface* AccessibleNodeFor(HWND hwnd, LONG child);
// Drops the nodes of the window's children (its numbering changed).
void ForgetAccessibleChildren(HWND hwnd);
// Takes the node of one child, or of a child window (CHILDID_SELF), out of the tree, announcing
// it; the next request makes a new one. The old node answers on a while for clients that
// still hold it.
void RetireAccessibleChild(HWND hwnd, LONG child);
// Drops the node of one child, or of a child window (CHILDID_SELF), announcing it.
void ForgetAccessibleChild(HWND hwnd, LONG child);
// The nodes of children numbered from `first` on now number `by` more (or fewer).
void RenumberAccessibleChildren(HWND hwnd, LONG first, LONG by);
// Drops every node of a window that is being destroyed, announcing it when someone listens.
void ForgetAccessibleWindow(HWND hwnd);
// Has Qt ask us for the node of each host widget, and follows Qt's switching accessibility
// on and off.
void InstallAccessibility();
void WatchAccessibilityActivation();
// Announces the focus again when it lies in the top-level window `top`: Qt announces a host
// widget itself as focused whenever it takes the keyboard focus, as its window is activated,
// which would leave a screen reader on the frame.
void AnnounceFocusWithin(HWND top);

// Hands an event to Qt, which passes it to assistive technology while that listens. A tap (a
// test's recorder) sees every event first, listened to or not; returns the tap it replaces.
void SendAccessibleEvent(QAccessibleEvent* event);
using AccessibleEventTap = std::function<void(QAccessibleEvent*)>;
AccessibleEventTap SetAccessibleEventTap(AccessibleEventTap tap);
