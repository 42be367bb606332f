#pragma once
// Turns the host's Qt input into our messages.
#include <QPoint>
#include <QString>
#include <Qt>

class HostWidget;
struct WindowData;

enum class MouseKind { Press, Release, Move, DoubleClick };
void TranslateMouse(HostWidget* host, MouseKind kind, Qt::MouseButton button, Qt::MouseButtons buttons,
                    Qt::KeyboardModifiers modifiers, QPoint local);
void TranslateWheel(HostWidget* host, int delta, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                    QPoint local);
void TranslateKey(bool down, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text, bool autoRepeat);
// The deepest visible, enabled window at a point of a top-level window (its own coordinates).
WindowData* HitTarget(WindowData* top, QPoint local);

// Virtual-key codes and Qt key codes, both ways (KeyMap.cpp).
int VirtualKeyFromQt(int qtKey);
int QtKeyFromVirtualKey(int vk);
