/*
 * Describes three small classes to the run-time type information and then checks that their fields
 * can be listed, read and written through it alone. The type functions each return a pointer to a
 * static record, and the StaticClass functions pass those pointers, with member accessors, to
 * TClassBuilder. The tests take ClassInfo() from the built class, look up a PPropInfo by name and
 * hand it with an object to the Get and Set functions, comparing the result with the C++ field.
 * Classes and type records are built on first use and kept, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/ClassBuilder.h"
#include "core/Component.h"
#include "core/Exceptions.h"
#include "core/TypInfo.h"

namespace {

enum TShade : uint8_t { shLight, shMedium, shDark };
PTypeInfo TypeInfo_TShade() {
    // The static gives the type one record at one address for the whole run. That matters because
    // types are compared by pointer, as the CompType check at the end does.
    static const TTypeInfo info = MakeEnumType("TShade", {"shLight", "shMedium", "shDark"});
    return &info;
}
PTypeInfo TypeInfo_TShades() {
    static const TTypeInfo info = MakeSetType("TShades", TypeInfo_TShade());
    return &info;
}
PTypeInfo TypeInfo_TPercent() {
    // The range 0 to 100 describes the type but does not limit writes: storing 300 through the
    // property leaves 44, cut only by the unsigned byte storage.
    static const TTypeInfo info = MakeOrdinalType(tkInteger, "TPercent", otUByte, 0, 100);
    return &info;
}
PTypeInfo TypeInfo_TName8() {
    // The limit of 8 counts bytes, not characters; the string test below relies on this.
    static const TTypeInfo info = MakeShortStringType("TName8", 8);
    return &info;
}

class TBase : public TComponent {
    OI_DECLARE_CLASS(TBase)
public:
    using TComponent::TComponent;
    int32_t Zeta = 0;
    // Registered as "alpha" in lower case on purpose for the sort test: by plain byte order it
    // would come after "Zeta", without case it comes first.
    std::string Alpha;
    int32_t ReadOnlyValue() const { return 42; }
};

// Shares no ancestor below TPersistent with TBase, which makes a TBase object a wrong value for
// the Target property.
class TTarget : public TPersistent {
    OI_DECLARE_CLASS(TTarget)
};

// Holds a field for each storage form the accessors must handle: signed and unsigned widths,
// enumeration, set, five float kinds, short string, object and event.
class TDerived : public TBase {
    OI_DECLARE_CLASS(TDerived)
public:
    using TBase::TBase;
    int8_t Small = 0;
    uint8_t Percent = 0;
    int16_t Word16 = 0;
    uint16_t UWord16 = 0;
    uint32_t Unsigned = 0;
    unsigned char Letter = 0;
    TShade Shade = shLight;
    TSet<TShade> Shades;
    bool Flag = false;
    float Single = 0;
    double Real = 0;
    long double Ext = 0;
    Comp Whole;
    Currency Money;
    std::string Short;
    // Not owned: nothing here deletes it, and the test points it at a local object.
    TTarget* Target = nullptr;
    TNotifyEvent OnPing;
    // Keeps the sender so that a test can tell that the event reached this object.
    void Ping(TObject* sender) { Pinged = sender; }
    TObject* Pinged = nullptr;
};

const TClass& TBase::StaticClass() {
    static const TClass& cls = TClassBuilder<TBase, TComponent>("TBase")
                                   .Property("Zeta", TypeInfo_Integer(), &TBase::Zeta, &TBase::Zeta)
                                   .Property("alpha", TypeInfo_String(), &TBase::Alpha, &TBase::Alpha)
                                   .Property("ReadOnly", TypeInfo_Integer(), &TBase::ReadOnlyValue, nullptr)
                                   .Build();
    return cls;
}

const TClass& TTarget::StaticClass() {
    static const TClass& cls = TClassBuilder<TTarget, TPersistent>("TTarget").Build();
    return cls;
}

const TClass& TDerived::StaticClass() {
    // The order of these calls is checked: after five inherited properties Small gets index 5 and
    // OnPing 21. A property inserted before OnPing shifts that index and also changes the expected
    // lists and counts. The second Zeta has a null setter, which makes it read-only here without
    // taking a new index.
    static const TClass& cls = TClassBuilder<TDerived, TBase>("TDerived")
                                   .Property("Small", TypeInfo_ShortInt(), &TDerived::Small, &TDerived::Small)
                                   .Property("Percent", TypeInfo_TPercent(), &TDerived::Percent, &TDerived::Percent)
                                   .Property("Word16", TypeInfo_SmallInt(), &TDerived::Word16, &TDerived::Word16)
                                   .Property("UWord16", TypeInfo_Word(), &TDerived::UWord16, &TDerived::UWord16)
                                   .Property("Unsigned", TypeInfo_Cardinal(), &TDerived::Unsigned, &TDerived::Unsigned)
                                   .Property("Letter", TypeInfo_Char(), &TDerived::Letter, &TDerived::Letter)
                                   .Property("Shade", TypeInfo_TShade(), &TDerived::Shade, &TDerived::Shade)
                                   .Property("Shades", TypeInfo_TShades(), &TDerived::Shades, &TDerived::Shades)
                                   .Property("Flag", TypeInfo_Boolean(), &TDerived::Flag, &TDerived::Flag)
                                   .Property("Single", TypeInfo_Single(), &TDerived::Single, &TDerived::Single)
                                   .Property("Real", TypeInfo_Double(), &TDerived::Real, &TDerived::Real)
                                   .Property("Ext", TypeInfo_Extended(), &TDerived::Ext, &TDerived::Ext)
                                   .Property("Whole", TypeInfo_Comp(), &TDerived::Whole, &TDerived::Whole)
                                   .Property("Money", TypeInfo_Currency(), &TDerived::Money, &TDerived::Money)
                                   .Property("Short", TypeInfo_TName8(), &TDerived::Short, &TDerived::Short)
                                   .Property("Target", ClassInfoOf<TTarget>(), &TDerived::Target, &TDerived::Target)
                                   .Property("OnPing", TypeInfo_TNotifyEvent(), &TDerived::OnPing, &TDerived::OnPing)
                                   .Property("Zeta", TypeInfo_Integer(), &TDerived::Zeta, nullptr)
                                   .Method<&TDerived::Ping>("Ping")
                                   .Build();
    return cls;
}

// Keeps the order of the list, so comparing the result checks the sorting as well as the contents.
std::vector<std::string> Names(const std::vector<PPropInfo>& props) {
    std::vector<std::string> names;
    for (PPropInfo p : props) names.push_back(p->Name);
    return names;
}

TEST(TypeInformation, ListsAncestorsAndOwnPropertiesSortedWithoutCase) {
    PTypeInfo info = TDerived::StaticClass().ClassInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(Names(GetPropInfos(info, tkProperties)),
              (std::vector<std::string>{"alpha",    "Ext",    "Flag",     "Letter",  "Money", "Name",   "Percent",
                                        "ReadOnly", "Real",   "Shade",    "Shades",  "Short", "Single", "Small",
                                        "Tag",      "Target", "Unsigned", "UWord16", "Whole", "Word16", "Zeta"}));
    EXPECT_EQ(Names(GetPropInfos(info, tkMethods)), std::vector<std::string>{"OnPing"});
    // With a null buffer only the count comes back: the 21 properties above plus the event OnPing.
    EXPECT_EQ(GetPropList(info, tkAny, nullptr), 22);
    // Single, Real, Ext, Whole and Money; Comp and Currency count as floats too.
    EXPECT_EQ(GetPropList(info, KindBit(tkFloat), nullptr), 5);
    // Asked again once lists of other kinds exist, the same list comes back.
    EXPECT_EQ(Names(GetPropInfos(info, tkMethods)), std::vector<std::string>{"OnPing"});
}

TEST(TypeInformation, DeclarationIndexCountsInheritedPropertiesFirst) {
    PTypeInfo info = TDerived::StaticClass().ClassInfo();
    // TComponent: Name 0, Tag 1; TBase: Zeta 2, alpha 3, ReadOnly 4; TDerived from 5 on.
    EXPECT_EQ(GetPropInfo(info, "Name")->NameIndex, 0);
    EXPECT_EQ(GetPropInfo(info, "Tag")->NameIndex, 1);
    EXPECT_EQ(GetPropInfo(info, "ALPHA")->NameIndex, 3);
    EXPECT_EQ(GetPropInfo(info, "Small")->NameIndex, 5);
    EXPECT_EQ(GetPropInfo(info, "OnPing")->NameIndex, 21);
    // A redeclared property keeps its ancestor's place and takes the new access.
    PPropInfo zeta = GetPropInfo(info, "zeta");
    EXPECT_EQ(zeta->NameIndex, 2);
    EXPECT_FALSE(zeta->HasWrite());
    // The redeclaration must not alter the ancestor's own record, which stays writable.
    EXPECT_TRUE(GetPropInfo(TBase::StaticClass().ClassInfo(), "Zeta")->HasWrite());
    EXPECT_FALSE(GetPropInfo(info, "ReadOnly")->HasWrite());
}

TEST(TypeInformation, ClassWithoutTypeInformationListsNothing) {
    EXPECT_EQ(TObject::StaticClass().ClassInfo(), nullptr);
    EXPECT_EQ(GetPropList(TObject::StaticClass().ClassInfo(), tkAny, nullptr), 0);
    EXPECT_TRUE(TDerived::StaticClass().InheritsFrom(&TDerived::StaticClass()));
    EXPECT_TRUE(TDerived::StaticClass().InheritsFrom(&TComponent::StaticClass()));
    EXPECT_FALSE(TBase::StaticClass().InheritsFrom(&TDerived::StaticClass()));
    EXPECT_EQ(FindClass("tderived"), &TDerived::StaticClass());
}

TEST(TypeInformation, OrdinalsWidenBySignAndCutToWidthOnWrite) {
    TDerived d(nullptr);
    PTypeInfo info = TDerived::StaticClass().ClassInfo();
    struct Case {
        const char* prop;
        int32_t written;
        int32_t read;
    };
    // Writes keep the low bits and reads widen by the type's sign: 200 in a signed byte is 200 -
    // 256 = -56, 300 in an unsigned byte is 300 - 256 = 44, and 40000 in 16 signed bits is 40000 -
    // 65536 = -25536. Unsigned reads as -1 because the result is a signed 32-bit number, though
    // the field holds 0xFFFFFFFF. Zeta stays 0 since a write to a property without a setter is
    // ignored.
    const Case cases[] = {
        {"Small", 200, -56},    {"Small", -1, -1},    {"Percent", 300, 44}, {"Word16", 40000, -25536},
        {"UWord16", -1, 65535}, {"Unsigned", -1, -1}, {"Letter", 65, 65},   {"Shade", 2, 2},
        {"Zeta", 7, 0},         {"Tag", -5, -5},
    };
    for (const Case& c : cases) {
        PPropInfo p = GetPropInfo(info, c.prop);
        ASSERT_NE(p, nullptr) << c.prop;
        SetOrdProp(&d, p, c.written);
        EXPECT_EQ(GetOrdProp(&d, p), c.read) << c.prop;
    }
    EXPECT_EQ(d.Unsigned, 0xFFFFFFFFu);
    EXPECT_EQ(d.Percent, 44);

    // Bit n stands for the member with ordinal n, so 0b101 is shLight (0) and shDark (2).
    SetOrdProp(&d, GetPropInfo(info, "Shades"), 0b101);
    EXPECT_TRUE(d.Shades.Contains(shLight) && d.Shades.Contains(shDark) && !d.Shades.Contains(shMedium));
    SetOrdProp(&d, GetPropInfo(info, "Flag"), 1);
    EXPECT_TRUE(d.Flag);
}

TEST(TypeInformation, FloatsStringsMethodsAndObjects) {
    TDerived d(nullptr);
    PTypeInfo info = TDerived::StaticClass().ClassInfo();
    // The value is rounded to float when stored, so it reads back as 0.1f widened, not as 0.1L.
    SetFloatProp(&d, GetPropInfo(info, "Single"), 0.1L);
    EXPECT_EQ(GetFloatProp(&d, GetPropInfo(info, "Single")), static_cast<long double>(0.1f));
    SetFloatProp(&d, GetPropInfo(info, "Ext"), 0.1L);
    EXPECT_EQ(d.Ext, 0.1L);
    // Currency keeps ten-thousandths: 12.34567 becomes 123456.7, which is rounded to 123457 rather
    // than cut.
    SetFloatProp(&d, GetPropInfo(info, "Money"), 12.34567L);
    EXPECT_EQ(d.Money.Scaled, 123457);
    SetFloatProp(&d, GetPropInfo(info, "Whole"), 1e15L);
    EXPECT_EQ(d.Whole.Value, 1000000000000000);

    SetStrProp(&d, GetPropInfo(info, "Short"), "abcdefghijk");
    EXPECT_EQ(d.Short, "abcdefgh");
    // Seven letters and three bytes make 10. A cut at 8 would leave one byte of the character, so
    // the whole character is dropped and 7 bytes remain.
    SetStrProp(&d, GetPropInfo(info, "Short"), "abcdefg\xE5\x9B\xBD");  // a 3-byte character at the cut
    EXPECT_EQ(d.Short, "abcdefg");
    // Reading a property of another kind as a string gives an empty string, not an error.
    EXPECT_EQ(GetStrProp(&d, GetPropInfo(info, "Zeta")), "");
    SetStrProp(&d, GetPropInfo(info, "alpha"), "\xE5\xB1\x9E\xE6\x80\xA7");
    EXPECT_EQ(d.Alpha, "\xE5\xB1\x9E\xE6\x80\xA7");

    PPropInfo onPing = GetPropInfo(info, "OnPing");
    // A method value pairs a code address with the object it runs on. The address is found by the
    // name registered with the class builder, without regard to case.
    TMethod m{d.MethodAddress("ping"), static_cast<TObject*>(&d)};
    ASSERT_NE(m.Code, nullptr);
    SetMethodProp(&d, onPing, m);
    EXPECT_EQ(GetMethodProp(&d, onPing), m);
    d.OnPing(&d);
    EXPECT_EQ(d.Pinged, &d);
    EXPECT_EQ(d.ClassType()->MethodName(m.Code), "Ping");
    // Binding in C++ must give the same pair as the lookup by name, or the two kinds of handler
    // would not compare equal.
    EXPECT_EQ(TNotifyEvent::Bind<&TDerived::Ping>(&d).Method, m);

    TTarget target;
    PPropInfo targetProp = GetPropInfo(info, "Target");
    SetObjectProp(&d, targetProp, &target);
    EXPECT_EQ(GetObjectProp(&d, targetProp), &target);
    // The class is checked before the field is written, so after the exception Target still holds
    // the earlier object.
    TBase wrong(nullptr);
    EXPECT_THROW(SetObjectProp(&d, targetProp, &wrong), EConvertError);
    EXPECT_EQ(d.Target, &target);
}

TEST(TypeInformation, EnumerationNames) {
    EXPECT_EQ(GetEnumName(TypeInfo_Boolean(), 0), "false");
    EXPECT_EQ(GetEnumName(TypeInfo_Boolean(), 1), "true");
    EXPECT_EQ(GetEnumValue(TypeInfo_Boolean(), "TRUE"), 1);
    EXPECT_EQ(GetEnumValue(TypeInfo_TShade(), "SHDARK"), 2);
    // Unknown names give -1, and a name must match in full: "shDarker" is not taken for shDark.
    EXPECT_EQ(GetEnumValue(TypeInfo_TShade(), ""), -1);
    EXPECT_EQ(GetEnumValue(TypeInfo_TShade(), "shDarker"), -1);
    EXPECT_EQ(TypeInfo_Cardinal()->MinValue, 0);
    // The bounds compare as signed numbers, so the unsigned maximum 0xFFFFFFFF shows as -1, below
    // the minimum of 0. A plain signed range check against them would reject every value.
    EXPECT_EQ(TypeInfo_Cardinal()->MaxValue, -1);
    EXPECT_EQ(TypeInfo_TCursor()->OrdType, otSWord);
    EXPECT_EQ(TypeInfo_TTabOrder()->MinValue, -1);
    EXPECT_EQ(TypeInfo_TShades()->CompType, TypeInfo_TShade());
}

}  // namespace
