#pragma once
// The registry of picture file formats: extension, description and graphic class, and the
// file-dialog filters and default extensions made from it.
#include <memory>
#include <string>
#include <vector>

#include "graphics/Graphic.h"

struct TFileFormat {
    std::string Extension;  // without the dot, lower case
    std::string Description;
    TGraphicClass GraphicClass = nullptr;
};

// The registered formats in registration order; wmf, emf, ico and bmp are there from the start.
const std::vector<TFileFormat>& GraphicFileFormats();
void RegisterFileFormat(const std::string& extension, const std::string& description, TGraphicClass graphicClass);

// The file-dialog filter of every format whose class is `graphicClass` or derives from it,
// last registered first, behind an "All (...)" entry when there is more than one.
std::string GraphicFilter(TGraphicClass graphicClass);
// The extension of the last registered format whose class has the name of `graphicClass`,
// or "".
std::string GraphicExtension(TGraphicClass graphicClass);
// The class registered for `extension` (without the dot, any letter case); raises
// EInvalidGraphic "Unknown picture file extension (.%s)" when there is none.
TGraphicClass GraphicClassOfExtension(const std::string& extension);
// A new empty graphic of the class.
std::unique_ptr<TGraphic> CreateGraphic(TGraphicClass graphicClass);
