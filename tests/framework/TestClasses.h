#pragma once
// Classes with published properties of every kind, for the framework's tests.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/Component.h"
#include "core/Set.h"
#include "core/TypInfo.h"

enum TTone : uint8_t { toRed, toGreen, toBlue };
enum TLetter : uint8_t { leA, leB, leC };
using TLetters = TSet<TLetter>;

PTypeInfo TypeInfo_TPercent();    // integer 0..100
PTypeInfo TypeInfo_TLowerChar();  // char 'a'..'z'
PTypeInfo TypeInfo_TTone();       // red, green, blue
PTypeInfo TypeInfo_TWarmTone();   // subrange red..green of TTone
PTypeInfo TypeInfo_TLetter();     // a, b, c
PTypeInfo TypeInfo_TLetters();    // set of TLetter
PTypeInfo TypeInfo_TDigits();     // set of the integer subrange 3..5
PTypeInfo TypeInfo_TName20();     // short string of at most 20 bytes
PTypeInfo TypeInfo_TTwin();       // integer type named "TTwin"
PTypeInfo TypeInfo_TTwinAgain();  // a second, distinct integer type also named "TTwin"

// A sub-object held by reference.
class TGadget : public TPersistent {
    OI_DECLARE_CLASS(TGadget)
public:
    int32_t Size = 0;
    std::string Label;
    TNotifyEvent OnPing;
};

class TFancyGadget : public TGadget {
    OI_DECLARE_CLASS(TFancyGadget)
};

// An unrelated class whose type is used for class-kind lookups.
class TWidget : public TPersistent {
    OI_DECLARE_CLASS(TWidget)
};

// A component with one published property of every kind.
class TSample : public TComponent {
    OI_DECLARE_CLASS(TSample)
public:
    using TComponent::TComponent;

    int32_t Percent = 0;
    uint32_t Cardinal = 0;
    int32_t Plain = 0;
    int32_t Twin = 0;
    unsigned char Initial = 'A';
    unsigned char Lower = 'a';
    TTone Tone = toRed;
    TTone WarmTone = toRed;
    bool Enabled = false;
    float Single = 0;
    double Double = 0;
    long double Extended = 0;
    std::string Short;
    std::string Caption;
    TLetters Letters;
    TSet<uint8_t> Digits;
    TGadget* Gadget = nullptr;
    TWidget* Widget = nullptr;
    TNotifyEvent OnClick;
    TNotifyEvent OnChange;

    int32_t GetFixed() const { return 7; }
    TGadget* GetFixedGadget() const { return Gadget; }
    void SetHidden(int32_t value) { Plain = value; }
};

class TSampleChild : public TSample {
    OI_DECLARE_CLASS(TSampleChild)
public:
    using TSample::TSample;
};

// Another class sharing some property names with TSample: Percent (same type), Twin (a
// different type description of the same name) and Caption.
class TOther : public TComponent {
    OI_DECLARE_CLASS(TOther)
public:
    using TComponent::TComponent;
    int32_t Percent = 0;
    int32_t Twin = 0;
    std::string Caption;
};

// Property names differing only in case, to show the alphabetical order.
class TNames : public TPersistent {
    OI_DECLARE_CLASS(TNames)
public:
    int32_t alpha = 0, Beta = 0, gamma = 0, DELTA = 0;
};

// A component that asks for a check of property availability; Value refuses to be read
// while Broken is set.
class TFragile : public TComponent {
    OI_DECLARE_CLASS(TFragile)
public:
    explicit TFragile(TComponent* owner) : TComponent(owner) { Style().Include(csCheckPropAvail); }
    bool Broken = false;
    int32_t GetValue() const {
        if (Broken) throw std::runtime_error("not available");
        return 1;
    }
    void SetValue(int32_t) {}
};

// A class compiled without type information.
class TNoInfo : public TPersistent {
    OI_DECLARE_CLASS(TNoInfo)
};

// Components with a chosen set of events, for the default component editor.
class TChangeClickEnter : public TComponent {
    OI_DECLARE_CLASS(TChangeClickEnter)
public:
    using TComponent::TComponent;
    TNotifyEvent OnChange, OnClick, OnEnter;
};

class TClickEnter : public TComponent {
    OI_DECLARE_CLASS(TClickEnter)
public:
    using TComponent::TComponent;
    TNotifyEvent OnClick, OnEnter;
};

class TEnterExit : public TComponent {
    OI_DECLARE_CLASS(TEnterExit)
public:
    using TComponent::TComponent;
    TNotifyEvent OnEnter, OnExit;
};

class TChangeCreate : public TComponent {
    OI_DECLARE_CLASS(TChangeCreate)
public:
    using TComponent::TComponent;
    TNotifyEvent OnChange, OnCreate;
};
