/*
 * Checks the texts and lookups that link graphic classes to file extensions, as file dialogs and
 * loaders need them. The same classes are asked for their dialog filter and default extension,
 * then found again from an extension.
 */
#include <gtest/gtest.h>

#include "graphics/Bitmap.h"
#include "graphics/GraphicFormats.h"
#include "graphics/Icon.h"
#include "graphics/Metafile.h"

namespace {

TEST(PictureFormats, FiltersPerGraphicClass) {
    EXPECT_EQ(GraphicFilter(&TGraphic::StaticClass()),
              "All (*.bmp;*.ico;*.emf;*.wmf)|*.bmp;*.ico;*.emf;*.wmf|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|"
              "Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf");
    // The combined "All" entry appears only when a class covers several extensions, so a bitmap
    // has just its own entry.
    EXPECT_EQ(GraphicFilter(&TBitmap::StaticClass()), "Bitmaps (*.bmp)|*.bmp");
    EXPECT_EQ(GraphicFilter(&TIcon::StaticClass()), "Icons (*.ico)|*.ico");
    EXPECT_EQ(GraphicFilter(&TMetafile::StaticClass()),
              "All (*.emf;*.wmf)|*.emf;*.wmf|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf");
}

TEST(PictureFormats, DefaultExtensionsAndClassesByExtension) {
    EXPECT_EQ(GraphicExtension(&TGraphic::StaticClass()), "");
    EXPECT_EQ(GraphicExtension(&TBitmap::StaticClass()), "bmp");
    EXPECT_EQ(GraphicExtension(&TIcon::StaticClass()), "ico");
    // A class with two extensions gives the first of its filter entries, here emf before wmf.
    EXPECT_EQ(GraphicExtension(&TMetafile::StaticClass()), "emf");
    // Extensions are matched without regard to case.
    EXPECT_EQ(GraphicClassOfExtension("BMP"), &TBitmap::StaticClass());
    EXPECT_EQ(GraphicClassOfExtension("Wmf"), &TMetafile::StaticClass());
    EXPECT_EQ(GraphicClassOfExtension("ico"), &TIcon::StaticClass());
    try {
        GraphicClassOfExtension("gif");
        // Reached only if no exception was thrown; without it the test would pass in silence.
        ADD_FAILURE() << "no error";
    } catch (const EInvalidGraphic& e) {
        EXPECT_EQ(e.Message, "Unknown picture file extension (.gif)");
    }
}

}  // namespace
