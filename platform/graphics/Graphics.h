#pragma once
// Colours, fonts, pens, brushes, the canvas, and bitmaps, icons, metafiles and pictures with
// the registry of picture file formats.
#include "graphics/Bitmap.h"
#include "graphics/Brush.h"
#include "graphics/Canvas.h"
#include "graphics/Colors.h"
#include "graphics/Font.h"
#include "graphics/FontSubstitution.h"
#include "graphics/Graphic.h"
#include "graphics/GraphicErrors.h"
#include "graphics/GraphicFormats.h"
#include "graphics/Icon.h"
#include "graphics/Metafile.h"
#include "graphics/Pen.h"
#include "graphics/Picture.h"
