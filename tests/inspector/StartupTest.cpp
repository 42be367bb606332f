/*
 * Checks what the inspector's start-up registers and shares, how editors and drawers are then
 * looked up, and when shut-down frees them. The fixture empties the registries and starts the
 * inspector before each of its tests, then shuts down and empties them again. Start-ups are
 * counted, so a test that adds or removes one must restore the balance before TearDown. The last
 * two tests need no start-up and call the drawers directly.
 */
#include <gtest/gtest.h>

#include "InspectorProbes.h"
#include "controls/ExtCtrls.h"
#include "framework/DsgnIntf.h"
#include "inspector/ObjInsp.h"
#include "picture/GraphicEditors.h"

namespace {
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearEditorRegistries();
        ObjInspStartup();
    }
    void TearDown() override {
        ObjInspShutdown();
        ClearEditorRegistries();
    }
    // The instance must really be a TPersistent, as the static_cast does not check it.
    static TPropertyEditorClass EditorOf(const TObject& instance, const std::string& name) {
        return FindEditorClass(GetPropInfo(&instance, name), static_cast<const TPersistent*>(&instance));
    }
};

// An editor derived from a registered one: the registry is keyed by the exact class name.
class TTintProperty : public TColorProperty {
    OI_PROPERTY_EDITOR(TTintProperty, TColorProperty)
};
}  // namespace

TEST_F(StartupTest, ASecondStartUpChangesNothing) {
    const size_t editors = EditorRegistry().size();
    // The address is kept to show that a second start-up leaves the bitmap in place and does not
    // load another.
    const TBitmap* strip = CursorBitmap.get();
    EXPECT_EQ(editors, 15u);
    EXPECT_EQ(ComponentEditorRegistry().size(), 1u);
    ASSERT_EQ(ValueListDrawers->Count(), 2);
    ObjInspStartup();
    EXPECT_EQ(EditorRegistry().size(), editors);
    EXPECT_EQ(ComponentEditorRegistry().size(), 1u);
    EXPECT_EQ(ValueListDrawers->Count(), 2);
    EXPECT_EQ(CursorBitmap.get(), strip);
    // Only the shut-down that matches the first start-up frees the shared objects.
    ObjInspShutdown();
    EXPECT_NE(ValueListDrawers, nullptr);
    ObjInspShutdown();
    EXPECT_EQ(ValueListDrawers, nullptr);
    EXPECT_EQ(CursorBitmap, nullptr);
    // TearDown shuts down once more, so a start-up is needed to match it.
    ObjInspStartup();
}

TEST_F(StartupTest, TheStripHoldsTwentyOneMonochromePictures) {
    ASSERT_NE(CursorBitmap, nullptr);
    EXPECT_EQ(CursorBitmap->GetWidth(), 32);
    // Twenty-one pictures of 32 by 32 are stacked in one column: 21 * 32 = 672.
    EXPECT_EQ(CursorBitmap->GetHeight(), 672);
    EXPECT_TRUE(CursorBitmap->GetMonochrome());
}

TEST_F(StartupTest, RegistrationsServeTypesClassesAndNames) {
    TProbe probe(nullptr);
    TFont font;
    TMediaPlayer player(nullptr);
    TPlayerChild child(nullptr);
    TImage image(nullptr);
    struct Case {
        const TObject* instance;
        const char* property;
        TPropertyEditorClass expected;
    };
    // The same property name can lead to different editors: FileName gives TMPFilenameProperty on
    // TMediaPlayer and TPlayerChild but TStringProperty on TProbe. Likewise Name on the font has a
    // special editor, while FontName on the probe has the plain string one.
    const Case cases[] = {
        {&probe, "Tint", TColorProperty::StaticEditorClass()},
        {&font, "Color", TColorProperty::StaticEditorClass()},
        {&probe, "Pointer", TCursorProperty::StaticEditorClass()},
        {&probe, "Title", TCaptionProperty::StaticEditorClass()},
        {&probe, "Font", TFontProperty::StaticEditorClass()},
        {&font, "Name", TFontNameProperty::StaticEditorClass()},
        {&font, "Charset", TFontCharsetProperty::StaticEditorClass()},
        {&probe, "FontName", TStringProperty::StaticEditorClass()},
        {&player, "FileName", TMPFilenameProperty::StaticEditorClass()},
        {&child, "FileName", TMPFilenameProperty::StaticEditorClass()},
        {&probe, "FileName", TStringProperty::StaticEditorClass()},
        {&image, "Picture", TPictureProperty::StaticEditorClass()},
    };
    for (const Case& c : cases) EXPECT_EQ(EditorOf(*c.instance, c.property), c.expected) << c.property;
    // Stops the test here if the registry is empty, before element 0 is used.
    ASSERT_EQ(ComponentEditorRegistry().size(), 1u);
    EXPECT_EQ(ComponentEditorRegistry()[0].ComponentClass, &TImage::StaticClass());
    EXPECT_EQ(ComponentEditorRegistry()[0].EditorClass, TGraphicEditor::StaticEditorClass());
}

TEST_F(StartupTest, DrawersAreFoundByTheEditorsOwnClassName) {
    TColorProperty colour(nullptr, 1);
    TTintProperty tint(nullptr, 1);
    TCursorProperty cursor(nullptr, 1);
    EXPECT_EQ(FindValueListDrawer(&colour), TColorDrawer::Shared());
    EXPECT_EQ(FindValueListDrawer(&cursor), TCursorDrawer::Shared());
    EXPECT_EQ(FindValueListDrawer(&tint), nullptr);

    TValueListDrawer other;
    // For a class already listed, the call returns the drawer in use so far and puts the new one
    // in its place, so the count stays at 2. TTintProperty has no entry yet: its registration adds
    // one, which makes 3.
    EXPECT_EQ(RegisterValueListDrawer(TColorProperty::StaticEditorClass(), &other), TColorDrawer::Shared());
    EXPECT_EQ(FindValueListDrawer(&colour), &other);
    EXPECT_EQ(RegisterValueListDrawer(TTintProperty::StaticEditorClass(), TColorDrawer::Shared()),
              TColorDrawer::Shared());
    EXPECT_EQ(FindValueListDrawer(&tint), TColorDrawer::Shared());
    EXPECT_EQ(ValueListDrawers->Count(), 3);
}

TEST(CursorPictures, EachCursorValueShowsAPictureOfTheStrip) {
    struct Case {
        TCursor cursor;
        int image;
    };
    // Some cursors share a picture: crSize and crSizeAll both use 4, crNone and crArrow both use
    // 1. Values without a picture give -1, on either side of zero.
    const Case cases[] = {{crDefault, 0},    {crArrow, 1},   {crCross, 2}, {crSize, 4}, {crSizeWE, 8}, {crHelp, 19},
                          {crHandPoint, 20}, {crSizeAll, 4}, {crNone, 1},  {-23, -1},   {1, -1},       {-32768, -1}};
    for (const Case c : cases) EXPECT_EQ(TCursorDrawer::ImageIndex(c.cursor), c.image) << c.cursor;
}

TEST(ValueListDrawers, OnlyAListBoxCanBeDrawnInto) {
    TPanel panel(nullptr);
    // The casts give both elements the same pointer type, which the braced list needs. A panel is
    // no list box, so either drawer throws before it paints.
    for (TValueListDrawer* drawer : {static_cast<TValueListDrawer*>(TColorDrawer::Shared()),
                                     static_cast<TValueListDrawer*>(TCursorDrawer::Shared())})
        EXPECT_THROW(drawer->DrawItem(&panel, 0, RECT{0, 0, 40, 16}, {}), EConvertError);
}
