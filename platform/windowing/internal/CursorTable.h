#pragma once
// Cursors: standard shapes shared by identifier, custom ones made from AND/XOR planes.
#include <QCursor>
#include <QImage>
#include <map>
#include <memory>
#include <vector>

class HostWidget;

struct CursorData {
    // A standard shape, which the platform draws at the screen's cursor size.
    QCursor cursor;
    // A cursor made from planes: its picture at one pixel per logical pixel and its hot spot,
    // and the cursor made from them for each device pixel ratio it was shown at.
    QImage picture;
    QPoint hotSpot;
    std::map<qreal, QCursor> scaled;
};

struct CursorTable {
    std::map<int, std::unique_ptr<CursorData>> standard;
    std::vector<std::unique_ptr<CursorData>> custom;
    CursorData* current = nullptr;
    // The host the mouse was last over: it shows the current cursor.
    HostWidget* mouseHost = nullptr;
};

// Has the host show the current cursor, drawn for the host's device pixel ratio.
void ShowCurrentCursor(HostWidget* host);
