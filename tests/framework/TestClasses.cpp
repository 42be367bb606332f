/*
 * Builds the run-time descriptions of the sample types and classes that the framework tests
 * inspect. The type functions come first, and the class tables then join a property name to a type
 * description and to the way of reading and writing it. Each description is a static made on first
 * use, so one that needs another simply calls its function and the order of initialisation takes
 * care of itself. Their addresses stay fixed, which matters because types and classes are compared
 * by address.
 */
#include "TestClasses.h"

#include "core/ClassBuilder.h"

// Takes the description as variable arguments because the enumeration rows have commas inside
// braces, which the preprocessor would otherwise read as separate arguments. They are put back
// together, commas included, as the initialiser.
#define TEST_TYPEINFO(Name, ...)                   \
    PTypeInfo TypeInfo_##Name() {                  \
        static const TTypeInfo info = __VA_ARGS__; \
        return &info;                              \
    }

namespace {
PTypeInfo TypeInfo_TDigit() {
    // Starts at 3, not 0, so that a set over it shows whether editors respect the lower bound. It
    // is kept local because only TDigits below refers to it.
    static const TTypeInfo info = MakeOrdinalType(tkInteger, "TDigit", otUByte, 3, 5);
    return &info;
}
}  // namespace

// TTwin and TTwinAgain agree in name and range but are two objects, which lets tests tell matching
// by name from matching by address. TWarmTone is TTone cut down to its first two values, so toBlue
// is outside it.
TEST_TYPEINFO(TPercent, MakeOrdinalType(tkInteger, "TPercent", otUByte, 0, 100))
TEST_TYPEINFO(TLowerChar, MakeOrdinalType(tkChar, "TLowerChar", otUByte, 'a', 'z'))
TEST_TYPEINFO(TTone, MakeEnumType("TTone", {"toRed", "toGreen", "toBlue"}))
TEST_TYPEINFO(TWarmTone, MakeEnumSubrange("TWarmTone", TypeInfo_TTone(), toRed, toGreen))
TEST_TYPEINFO(TLetter, MakeEnumType("TLetter", {"a", "b", "c"}))
TEST_TYPEINFO(TLetters, MakeSetType("TLetters", TypeInfo_TLetter()))
TEST_TYPEINFO(TDigits, MakeSetType("TDigits", TypeInfo_TDigit()))
TEST_TYPEINFO(TName20, MakeShortStringType("TName20", 20))
TEST_TYPEINFO(TTwin, MakeOrdinalType(tkInteger, "TTwin", otSLong, -1000, 1000))
TEST_TYPEINFO(TTwinAgain, MakeOrdinalType(tkInteger, "TTwin", otSLong, -1000, 1000))

const TClass& TGadget::StaticClass() {
    // Size is declared ahead of Label on purpose for the tests: editors list them as Label, Size,
    // so the order of declaration must not show through.
    static const TClass& cls = TClassBuilder<TGadget, TPersistent>("TGadget")
                                   .Property("Size", TypeInfo_Integer(), &TGadget::Size, &TGadget::Size)
                                   .Property("Label", TypeInfo_String(), &TGadget::Label, &TGadget::Label)
                                   .Property("OnPing", TypeInfo_TNotifyEvent(), &TGadget::OnPing, &TGadget::OnPing)
                                   .Build();
    return cls;
}

const TClass& TFancyGadget::StaticClass() {
    // Adds no property, so what it has comes from TGadget. It serves as an object whose class is
    // more specific than the declared type of a property.
    static const TClass& cls = TClassBuilder<TFancyGadget, TGadget>("TFancyGadget").Build();
    return cls;
}

const TClass& TWidget::StaticClass() {
    // Descends from TPersistent directly, so a registration made for TGadget must not cover it.
    static const TClass& cls = TClassBuilder<TWidget, TPersistent>("TWidget").Build();
    return cls;
}

const TClass& TSample::StaticClass() {
    using S = TSample;
    // One property for each sort of type the editors deal with. A null setter makes FixedGadget
    // and Fixed read-only, and a null getter makes Hidden write-only. Asking TGadget and TWidget
    // for their class information here builds those classes first if needed.
    static const TClass& cls =
        TClassBuilder<S, TComponent>("TSample")
            .Property("Percent", TypeInfo_TPercent(), &S::Percent, &S::Percent)
            .Property("Cardinal", TypeInfo_Cardinal(), &S::Cardinal, &S::Cardinal)
            .Property("Plain", TypeInfo_Integer(), &S::Plain, &S::Plain)
            .Property("Twin", TypeInfo_TTwin(), &S::Twin, &S::Twin)
            .Property("Initial", TypeInfo_Char(), &S::Initial, &S::Initial)
            .Property("Lower", TypeInfo_TLowerChar(), &S::Lower, &S::Lower)
            .Property("Tone", TypeInfo_TTone(), &S::Tone, &S::Tone)
            .Property("WarmTone", TypeInfo_TWarmTone(), &S::WarmTone, &S::WarmTone)
            .Property("Enabled", TypeInfo_Boolean(), &S::Enabled, &S::Enabled)
            .Property("Single", TypeInfo_Single(), &S::Single, &S::Single)
            .Property("Double", TypeInfo_Double(), &S::Double, &S::Double)
            .Property("Extended", TypeInfo_Extended(), &S::Extended, &S::Extended)
            .Property("Short", TypeInfo_TName20(), &S::Short, &S::Short)
            .Property("Caption", TypeInfo_String(), &S::Caption, &S::Caption)
            .Property("Letters", TypeInfo_TLetters(), &S::Letters, &S::Letters)
            .Property("Digits", TypeInfo_TDigits(), &S::Digits, &S::Digits)
            .Property("Gadget", TGadget::StaticClass().ClassInfo(), &S::Gadget, &S::Gadget)
            .Property("FixedGadget", TGadget::StaticClass().ClassInfo(), &S::GetFixedGadget, nullptr)
            .Property("Widget", TWidget::StaticClass().ClassInfo(), &S::Widget, &S::Widget)
            .Property("Fixed", TypeInfo_Integer(), &S::GetFixed, nullptr)
            .Property("Hidden", TypeInfo_Integer(), nullptr, &S::SetHidden)
            .Property("OnClick", TypeInfo_TNotifyEvent(), &S::OnClick, &S::OnClick)
            .Property("OnChange", TypeInfo_TNotifyEvent(), &S::OnChange, &S::OnChange)
            .Build();
    return cls;
}

const TClass& TSampleChild::StaticClass() {
    // No properties of its own: it shows that what is registered for TSample reaches its
    // descendants.
    static const TClass& cls = TClassBuilder<TSampleChild, TSample>("TSampleChild").Build();
    return cls;
}

const TClass& TOther::StaticClass() {
    // Shares the names Percent, Twin and Caption with TSample without being related to it. Percent
    // and Caption have the very same type description there, while Twin uses the second one,
    // TTwinAgain.
    static const TClass& cls = TClassBuilder<TOther, TComponent>("TOther")
                                   .Property("Percent", TypeInfo_TPercent(), &TOther::Percent, &TOther::Percent)
                                   .Property("Twin", TypeInfo_TTwinAgain(), &TOther::Twin, &TOther::Twin)
                                   .Property("Caption", TypeInfo_String(), &TOther::Caption, &TOther::Caption)
                                   .Build();
    return cls;
}

const TClass& TNames::StaticClass() {
    // The names are out of order and in mixed case to test sorting. Ignoring case gives alpha,
    // Beta, DELTA, gamma; comparing character codes would put Beta and DELTA first.
    static const TClass& cls = TClassBuilder<TNames, TPersistent>("TNames")
                                   .Property("gamma", TypeInfo_Integer(), &TNames::gamma, &TNames::gamma)
                                   .Property("alpha", TypeInfo_Integer(), &TNames::alpha, &TNames::alpha)
                                   .Property("DELTA", TypeInfo_Integer(), &TNames::DELTA, &TNames::DELTA)
                                   .Property("Beta", TypeInfo_Integer(), &TNames::Beta, &TNames::Beta)
                                   .Build();
    return cls;
}

const TClass& TFragile::StaticClass() {
    // Value goes through a getter and a setter instead of a plain field, so each read or write by
    // an editor runs the class's own code.
    static const TClass& cls = TClassBuilder<TFragile, TComponent>("TFragile")
                                   .Property("Value", TypeInfo_Integer(), &TFragile::GetValue, &TFragile::SetValue)
                                   .Build();
    return cls;
}

const TClass& TNoInfo::StaticClass() {
    // The only class here that passes false to the builder; the others leave that argument at its
    // default.
    static const TClass& cls = TClassBuilder<TNoInfo, TPersistent>("TNoInfo", false).Build();
    return cls;
}

// Begins with a dot so that it can be chained onto a builder expression. The published name is
// made from the member's name, so the two cannot drift apart.
#define EVENT(C, Name) .Property(#Name, TypeInfo_TNotifyEvent(), &C::Name, &C::Name)

const TClass& TChangeClickEnter::StaticClass() {
    using C = TChangeClickEnter;
    // The four event classes overlap in different ways, for finding what a selection has in
    // common. This one shares OnClick and OnEnter with TClickEnter, but only OnEnter with
    // TEnterExit.
    static const TClass& cls = TClassBuilder<C, TComponent>("TChangeClickEnter") EVENT(C, OnChange) EVENT(C, OnClick)
                                   EVENT(C, OnEnter)
                                       .Build();
    return cls;
}

const TClass& TClickEnter::StaticClass() {
    using C = TClickEnter;
    static const TClass& cls = TClassBuilder<C, TComponent>("TClickEnter") EVENT(C, OnClick) EVENT(C, OnEnter).Build();
    return cls;
}

const TClass& TEnterExit::StaticClass() {
    using C = TEnterExit;
    // Has just OnEnter in common with either of the two classes above.
    static const TClass& cls = TClassBuilder<C, TComponent>("TEnterExit") EVENT(C, OnEnter) EVENT(C, OnExit).Build();
    return cls;
}

const TClass& TChangeCreate::StaticClass() {
    using C = TChangeCreate;
    // Meets TChangeClickEnter in OnChange and shares nothing with TClickEnter or TEnterExit, so a
    // selection with one of those leaves no common event.
    static const TClass& cls =
        TClassBuilder<C, TComponent>("TChangeCreate") EVENT(C, OnChange) EVENT(C, OnCreate).Build();
    return cls;
}
