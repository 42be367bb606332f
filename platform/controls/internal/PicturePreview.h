#pragma once
// What the picture file dialogs preview: the file as the program reads pictures (metafiles
// too), fitted into a square.
#include <QImage>
#include <string>

// The picture shrunk to fit `side` pixels (never enlarged) on white; null when the file is
// no picture the program reads.
QImage PicturePreview(const std::string& fileName, int side);
