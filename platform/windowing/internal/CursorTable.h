#pragma once
// Cursors: standard shapes shared by identifier, custom ones made from AND/XOR planes.
#include <QCursor>
#include <map>
#include <memory>
#include <vector>

class HostWidget;

struct CursorData {
    QCursor cursor;
};

struct CursorTable {
    std::map<int, std::unique_ptr<CursorData>> standard;
    std::vector<std::unique_ptr<CursorData>> custom;
    CursorData* current = nullptr;
    // The host the mouse was last over: it shows the current cursor.
    HostWidget* mouseHost = nullptr;
};

void ShowCurrentCursor(HostWidget* host);
