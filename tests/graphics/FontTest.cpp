/*
 * Checks fonts, pens, brushes and colours as descriptions that turn into window-system objects on
 * request. Values are set through methods or through published property information, then read
 * back from the object or from the structure behind its handle. A counter bound to `OnChange`
 * shows which assignments count as changes. The substitution and text width checks need the DejaVu
 * and WenQuanYi families installed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ChangeCounter.h"
#include "Surface.h"
#include "core/TypInfo.h"
#include "graphics/FontSubstitution.h"
#include "windowing/GdiObjects.h"
#include "windowing/SystemMetrics.h"

namespace {

TEST(Font, SizeAndHeightConvertAtNinetySixPixelsPerInch) {
    struct Case {
        int Height;
        int Size;
    };
    // Size is in points of 1/72 inch and is rounded to the nearest whole number: 11 * 72 / 96 =
    // 8.25 gives 8, and back, 8 * 96 / 72 = 10.67 gives 11. Heights are negative because they
    // measure the characters without the cell's extra leading.
    for (const Case& c : std::vector<Case>{{-11, 8}, {-13, 10}, {-16, 12}, {-12, 9}, {-21, 16}}) {
        TFont font;
        font.SetHeight(c.Height);
        EXPECT_EQ(font.GetSize(), c.Size) << c.Height;
        TFont sized;
        sized.SetSize(c.Size);
        EXPECT_EQ(sized.GetHeight(), c.Height) << c.Size;
    }
}

TEST(Font, ChangesAreAnnouncedOnceEach) {
    TFont font;
    TChangeCounter counter;
    font.OnChange = counter.Event();
    font.SetName("Arial");
    font.SetName("Arial");
    font.SetStyle(TFontStyles{fsBold, fsItalic});
    font.SetColor(clRed);
    font.SetSize(12);
    // Five calls give four notifications, since setting the name "Arial" again changes nothing.
    EXPECT_EQ(counter.Count, 4);

    TFont copy;
    TChangeCounter copyCounter;
    copy.OnChange = copyCounter.Event();
    copy.Assign(&font);
    EXPECT_EQ(copy.GetName(), "Arial");
    EXPECT_EQ(copy.GetStyle(), (TFontStyles{fsBold, fsItalic}));
    EXPECT_EQ(copy.GetColor(), clRed);
    EXPECT_EQ(copy.GetHeight(), -16);
    // Assigning the same description again is no change, and keeps the handle.
    const HFONT handle = copy.Handle();
    copy.Assign(&font);
    // The first `Assign` changed several attributes but announced them as one change, and the
    // second announced none.
    EXPECT_EQ(copyCounter.Count, 1);
    EXPECT_EQ(copy.Handle(), handle);
}

TEST(Font, PublishedPropertiesReadAndWriteTheFont) {
    TFont font;
    const std::vector<PPropInfo> props = GetPropInfos(font.ClassType()->ClassInfo(), tkProperties);
    std::vector<std::string> names;
    for (PPropInfo p : props) names.push_back(p->Name);
    // Properties are listed by name. Size appears beside Height although both describe the same
    // value, as the write to Size further down shows.
    EXPECT_EQ(names, (std::vector<std::string>{"Charset", "Color", "Height", "Name", "Pitch", "Size", "Style"}));

    PPropInfo style = GetPropInfo(&font, "Style");
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->PropType->Kind, tkSet);
    EXPECT_EQ(GetEnumName(style->PropType->CompType, fsStrikeOut), "fsStrikeOut");
    // A set is passed as a bit mask in which each member's ordinal is its bit number.
    SetOrdProp(&font, style, 1 << fsUnderline | 1 << fsBold);
    EXPECT_EQ(font.GetStyle(), (TFontStyles{fsBold, fsUnderline}));

    SetOrdProp(&font, GetPropInfo(&font, "Size"), 10);
    // 10 points are 13.33 pixels, rounded to 13.
    EXPECT_EQ(font.GetHeight(), -13);
    SetStrProp(&font, GetPropInfo(&font, "Name"), "宋体");
    EXPECT_EQ(font.GetName(), "宋体");
    PPropInfo pitch = GetPropInfo(&font, "Pitch");
    EXPECT_EQ(GetEnumValue(pitch->PropType, "fpFixed"), fpFixed);
    // Type descriptions are compared by address, so the property must refer to this very
    // description and not to an equal one.
    EXPECT_EQ(GetPropInfo(&font, "Color")->PropType, TypeInfo_TColor());
    EXPECT_EQ(GetPropInfo(&font, "Charset")->PropType, TypeInfo_TFontCharset());
}

TEST(Font, HandleDescribesTheFont) {
    TFont font;
    font.SetName("DejaVu Sans");
    font.SetHeight(-20);
    font.SetStyle(TFontStyles{fsBold, fsStrikeOut});
    font.SetCharset(134);
    LOGFONT lf;
    // `GetObject` returns 0 on failure, in which case `lf` would hold no usable values.
    ASSERT_NE(GetObject(font.Handle(), sizeof(lf), &lf), 0);
    EXPECT_EQ(lf.lfFaceName, "DejaVu Sans");
    EXPECT_EQ(lf.lfHeight, -20);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_EQ(lf.lfStrikeOut, 1);
    EXPECT_EQ(lf.lfItalic, 0);
    EXPECT_EQ(lf.lfCharSet, 134);
}

TEST(FontSubstitution, NamesThatAreNotInstalledDrawWithInstalledFamilies) {
    EXPECT_EQ(SubstituteFontName("宋体"), "WenQuanYi Zen Hei");
    // The lookup ignores case, and the next line shows that an installed family keeps its own
    // name.
    EXPECT_EQ(SubstituteFontName("ms sans serif"), "DejaVu Sans");
    EXPECT_EQ(SubstituteFontName("DejaVu Serif"), "DejaVu Serif");

    // The substitution reaches the font system: text measures as in the family it stands for.
    struct Case {
        std::string Name;
        std::string Family;
        std::string Text;
    };
    for (const Case& c : std::vector<Case>{{"宋体", "WenQuanYi Zen Hei", "对象查看器 Inspector"},
                                           {"MS Sans Serif", "DejaVu Sans", "Inspector window"}}) {
        auto surface = MakeSurface(10, 10, clWhite);
        TCanvas& canvas = surface->Canvas();
        canvas.Font().SetSize(20);
        canvas.Font().SetName(c.Family);
        const int expected = canvas.TextWidth(c.Text);
        // A third family is measured in between. This proves that the text width can tell families
        // apart, and keeps the earlier setting from making the final comparison pass by itself.
        canvas.Font().SetName("DejaVu Serif");
        ASSERT_NE(canvas.TextWidth(c.Text), expected) << "the families differ";
        canvas.Font().SetName(c.Name);
        EXPECT_EQ(canvas.TextWidth(c.Text), expected) << c.Name;
    }
}

TEST(PenAndBrush, PublishTheirPropertiesAndAnnounceChanges) {
    TPen pen;
    TChangeCounter counter;
    pen.OnChange = counter.Event();
    // The enumeration value is found by its name, and writing it through the property must notify
    // just like a direct setter: Mode, Width and Style make the count of 3.
    SetOrdProp(&pen, GetPropInfo(&pen, "Mode"), GetEnumValue(GetPropInfo(&pen, "Mode")->PropType, "pmXor"));
    EXPECT_EQ(pen.GetMode(), pmXor);
    pen.SetWidth(3);
    pen.SetStyle(psDot);
    EXPECT_EQ(counter.Count, 3);
    LOGPEN lp;
    ASSERT_NE(GetObject(pen.Handle(), sizeof(lp), &lp), 0);
    EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_DOT));
    // A logical pen stores its width in a point, of which only x is used.
    EXPECT_EQ(lp.lopnWidth.x, 3);

    TBrush brush;
    SetOrdProp(&brush, GetPropInfo(&brush, "Style"), bsClear);
    EXPECT_EQ(brush.GetStyle(), bsClear);
    // A clear brush is the shared stock object, not a handle created for this brush.
    EXPECT_EQ(brush.Handle(), GetStockObject(NULL_BRUSH));
    SetOrdProp(&brush, GetPropInfo(&brush, "Color"), clBtnFace);
    EXPECT_EQ(brush.GetColor(), clBtnFace);
}

TEST(Colors, SystemColoursResolveThroughTheWindowSystem) {
    EXPECT_EQ(ColorToRGB(clRed), RGB(255, 0, 0));
    EXPECT_EQ(ColorToRGB(clNavy), RGB(0, 0, 128));
    EXPECT_EQ(ColorToRGB(clBtnFace), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(ColorToRGB(clHighlightText), GetSysColor(COLOR_HIGHLIGHTTEXT));
    EXPECT_EQ(ColorToRGB(clInfoBk), GetSysColor(COLOR_INFOBK));
    // System colours have the top bit set and carry the system colour index in the low byte: 0x18
    // is 24, the index of `COLOR_INFOBK`.
    EXPECT_EQ(static_cast<uint32_t>(clInfoBk), 0x80000018u);
}

}  // namespace
