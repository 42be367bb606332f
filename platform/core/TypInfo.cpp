/*
 * Reads and writes object properties through descriptors, and builds the type descriptions that
 * those descriptors point to. A caller gets a TPropInfo from a class description or an instance
 * and hands it to the Get or Set function for its kind. That function checks access and kind,
 * converts between the property's width and the wide type of the interface where needed, and goes
 * through Access. When the check fails, a read gives zero, empty or null and a write does nothing.
 * The basic types' descriptions are built on first use and shared by address.
 */
#include "core/TypInfo.h"

#include <algorithm>
#include <limits>

#include "core/Exceptions.h"
#include "core/Object.h"
#include "core/TextCase.h"

namespace {

// The class whose published properties a type description lists, or null.
const TClass* ClassOf(PTypeInfo classInfo) {
    return (classInfo != nullptr && classInfo->Kind == tkClass) ? classInfo->ClassType : nullptr;
}

// Drops the bits above the stored width before extending, so stray high bits in `raw` do no harm:
// a raw 255 reads as -1 for otSByte and as 255 for otUByte.
int32_t Widen(TOrdType ordType, int64_t raw) {
    switch (ordType) {
        case otSByte: return static_cast<int8_t>(raw);
        case otUByte: return static_cast<uint8_t>(raw);
        case otSWord: return static_cast<int16_t>(raw);
        case otUWord: return static_cast<uint16_t>(raw);
        case otSLong: return static_cast<int32_t>(raw);
        // Keeps the bit pattern, so 4294967295 comes back as -1, the same convention as the -1 in
        // MaxValue of an unsigned 32-bit type.
        case otULong: return static_cast<int32_t>(static_cast<uint32_t>(raw));
    }
    return static_cast<int32_t>(raw);
}

// The value as the property's own width holds it, sign included.
int64_t Cut(TOrdType ordType, int32_t value) {
    switch (ordType) {
        case otSByte: return static_cast<int8_t>(value);
        case otUByte: return static_cast<uint8_t>(value);
        case otSWord: return static_cast<int16_t>(value);
        case otUWord: return static_cast<uint16_t>(value);
        case otSLong: return value;
        // Goes through unsigned so that the 64-bit result is not sign-extended: -1 becomes
        // 4294967295, which Widen turns back into -1.
        case otULong: return static_cast<uint32_t>(value);
    }
    return value;
}

// These kinds share the GetOrd and SetOrd pair of TPropAccess. A property of another kind must not
// get that far, as the pair's default bodies return 0 or ignore the write.
bool IsOrdinalKind(TTypeKind k) {
    return k == tkInteger || k == tkChar || k == tkEnumeration || k == tkSet || k == tkWChar;
}
bool IsStringKind(TTypeKind k) { return k == tkString || k == tkLString || k == tkWString; }

// Rounds to the precision that the property can hold, so 0.1 for a Single becomes the nearest
// float. Extended, Comp and Currency values pass unchanged.
long double ToWidth(TFloatType width, long double v) {
    switch (width) {
        case ftSingle: return static_cast<float>(v);
        case ftDouble: return static_cast<double>(v);
        default: return v;
    }
}

// Cuts UTF-8 text to at most `max` bytes without splitting a character.
std::string CutText(const std::string& s, size_t max) {
    if (s.size() <= max) return s;
    // s[n] is the first byte to be dropped. While it is a continuation byte (10xxxxxx) the cut
    // lies inside a character, so it moves back to that character's lead byte. With "aé" (61 C3
    // A9) and a maximum of 2, s[2] is A9, n becomes 1 and "a" remains.
    size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return s.substr(0, n);
}

}  // namespace

int GetPropList(PTypeInfo classInfo, TypeKindSet kinds, PPropInfo* list) {
    const TClass* cls = ClassOf(classInfo);
    if (cls == nullptr) return 0;
    const std::vector<PPropInfo>& listed = cls->SortedProperties(kinds);
    // Nothing bounds this copy: `list` needs room for as many entries as a call with a null list
    // and the same kinds returns.
    if (list != nullptr) std::copy(listed.begin(), listed.end(), list);
    return static_cast<int>(listed.size());
}

std::vector<PPropInfo> GetPropInfos(PTypeInfo classInfo, TypeKindSet kinds) {
    // The first call only counts, the second fills. For no properties data() may be null, which
    // the second call takes as another request to count.
    std::vector<PPropInfo> list(static_cast<size_t>(GetPropList(classInfo, kinds, nullptr)));
    GetPropList(classInfo, kinds, list.data());
    return list;
}

PPropInfo GetPropInfo(PTypeInfo classInfo, const std::string& name) {
    const TClass* cls = ClassOf(classInfo);
    if (cls == nullptr) return nullptr;
    // The first match in the order of AllProperties wins.
    for (PPropInfo p : cls->AllProperties())
        if (SameText(p->Name, name)) return p;
    return nullptr;
}

PPropInfo GetPropInfo(const TObject* instance, const std::string& name) {
    return GetPropInfo(instance->ClassType()->ClassInfo(), name);
}

// `prop` must not be null, although GetPropInfo returns null for an unknown name; the same holds
// for the other accessors. A result of 0 can also mean that the property is unreadable or not
// ordinal.
int32_t GetOrdProp(const TObject* instance, PPropInfo prop) {
    if (!prop->HasRead() || !IsOrdinalKind(prop->PropType->Kind)) return 0;
    return Widen(prop->PropType->OrdType, prop->Access->GetOrd(instance));
}

void SetOrdProp(TObject* instance, PPropInfo prop, int32_t value) {
    if (!prop->HasWrite() || !IsOrdinalKind(prop->PropType->Kind)) return;
    // Only the width limits the value, not MinValue and MaxValue: 300 written to a Byte property
    // is stored as 44.
    prop->Access->SetOrd(instance, Cut(prop->PropType->OrdType, value));
}

long double GetFloatProp(const TObject* instance, PPropInfo prop) {
    if (!prop->HasRead() || prop->PropType->Kind != tkFloat) return 0;
    return prop->Access->GetFloat(instance);
}

void SetFloatProp(TObject* instance, PPropInfo prop, long double value) {
    if (!prop->HasWrite() || prop->PropType->Kind != tkFloat) return;
    prop->Access->SetFloat(instance, ToWidth(prop->PropType->FloatType, value));
}

std::string GetStrProp(const TObject* instance, PPropInfo prop) {
    if (!prop->HasRead() || !IsStringKind(prop->PropType->Kind)) return {};
    return prop->Access->GetStr(instance);
}

void SetStrProp(TObject* instance, PPropInfo prop, const std::string& value) {
    if (!prop->HasWrite() || !IsStringKind(prop->PropType->Kind)) return;
    // MaxLength counts for short strings only. It defaults to 255 in every description, so cutting
    // the other kinds too would shorten long text to 255 bytes.
    if (prop->PropType->Kind == tkString)
        prop->Access->SetStr(instance, CutText(value, prop->PropType->MaxLength));
    else
        prop->Access->SetStr(instance, value);
}

TMethod GetMethodProp(const TObject* instance, PPropInfo prop) {
    if (!prop->HasRead() || prop->PropType->Kind != tkMethod) return {};
    return prop->Access->GetMethod(instance);
}

// The signature is not compared here; the caller must pass a method that fits the MethodSignature
// of the property's type.
void SetMethodProp(TObject* instance, PPropInfo prop, TMethod value) {
    if (!prop->HasWrite() || prop->PropType->Kind != tkMethod) return;
    prop->Access->SetMethod(instance, value);
}

TObject* GetObjectProp(const TObject* instance, PPropInfo prop) {
    if (!prop->HasRead() || prop->PropType->Kind != tkClass) return nullptr;
    return prop->Access->GetObject(instance);
}

void SetObjectProp(TObject* instance, PPropInfo prop, TObject* value) {
    if (!prop->HasWrite() || prop->PropType->Kind != tkClass) return;
    const TClass* wanted = prop->PropType->ClassType;
    // Null may be assigned to any class-kind property, and a type without a ClassType accepts any
    // object. The check comes before the write, so a refused object leaves the property as it was.
    if (value != nullptr && wanted != nullptr && !value->InheritsFrom(*wanted))
        throw EConvertError("Cannot assign a " + value->ClassName() + " to a " + wanted->ClassName());
    prop->Access->SetObject(instance, value);
}

std::string GetEnumName(PTypeInfo type, int value) {
    // The negative test has to come before the cast, which would turn -1 into a huge index.
    if (type == nullptr || value < 0 || static_cast<size_t>(value) >= type->EnumNames.size()) return {};
    return type->EnumNames[static_cast<size_t>(value)];
}

int GetEnumValue(PTypeInfo type, const std::string& name) {
    // An empty name is refused first, since it would otherwise match an empty entry in EnumNames.
    // The search ignores MinValue and MaxValue, so a subrange also finds names of its base that
    // lie outside its range.
    if (type == nullptr || name.empty()) return -1;
    for (size_t i = 0; i < type->EnumNames.size(); ++i)
        if (SameText(type->EnumNames[i], name)) return static_cast<int>(i);
    return -1;
}

TTypeInfo MakeOrdinalType(TTypeKind kind, std::string name, TOrdType ordType, int32_t minValue, int32_t maxValue) {
    TTypeInfo t;
    t.Kind = kind;
    t.Name = std::move(name);
    t.OrdType = ordType;
    t.MinValue = minValue;
    t.MaxValue = maxValue;
    return t;
}

TTypeInfo MakeEnumType(std::string name, std::vector<std::string> names, TOrdType ordType) {
    // The size must be read before the next line moves the names away. Two names give the range 0
    // to 1.
    TTypeInfo t = MakeOrdinalType(tkEnumeration, std::move(name), ordType, 0, static_cast<int32_t>(names.size()) - 1);
    t.EnumNames = std::move(names);
    return t;
}

TTypeInfo MakeEnumSubrange(std::string name, PTypeInfo base, int32_t minValue, int32_t maxValue) {
    TTypeInfo t = MakeOrdinalType(tkEnumeration, std::move(name), base->OrdType, minValue, maxValue);
    // Takes all the names, not just those in the range, because GetEnumName indexes by value: in a
    // subrange 2 to 4, value 2 is still EnumNames[2].
    t.EnumNames = base->EnumNames;
    return t;
}

TTypeInfo MakeSetType(std::string name, PTypeInfo elementType) {
    TTypeInfo t;
    t.Kind = tkSet;
    t.Name = std::move(name);
    const int32_t high = elementType->MaxValue;
    // Bits count from value 0, not from the element type's MinValue, so the highest value alone
    // sets the width: 7 fits in 8 bits, while a subrange 8 to 10 needs 16.
    t.OrdType = high < 8 ? otUByte : high < 16 ? otUWord : otULong;
    // Only the pointer is kept, so the element type must outlive the set type.
    t.CompType = elementType;
    return t;
}

TTypeInfo MakeFloatType(std::string name, TFloatType floatType) {
    TTypeInfo t;
    t.Kind = tkFloat;
    t.Name = std::move(name);
    t.FloatType = floatType;
    return t;
}

TTypeInfo MakeShortStringType(std::string name, uint8_t maxLength) {
    TTypeInfo t;
    t.Kind = tkString;
    t.Name = std::move(name);
    t.MaxLength = maxLength;
    return t;
}

TTypeInfo MakeStringType(std::string name) {
    TTypeInfo t;
    t.Kind = tkLString;
    t.Name = std::move(name);
    return t;
}

TTypeInfo MakeMethodType(std::string name, const void* signature) {
    TTypeInfo t;
    t.Kind = tkMethod;
    t.Name = std::move(name);
    t.MethodSignature = signature;
    return t;
}

const std::string& BoolName(bool value) {
    // The order matters, as the index is the Boolean's ordinal value; TypeInfo_Boolean lists the
    // names the same way.
    static const std::string names[2] = {"false", "true"};
    return names[value ? 1 : 0];
}

// Each function holds one static description, built on the first call, so other static
// initialisers can use it in any order and its address stays the same. The macro is variadic
// because the preprocessor splits arguments at commas inside braces, as in the name list of
// Boolean.
#define OI_TYPEINFO(Name, ...)                     \
    PTypeInfo TypeInfo_##Name() {                  \
        static const TTypeInfo info = __VA_ARGS__; \
        return &info;                              \
    }

constexpr int32_t kMinInt = std::numeric_limits<int32_t>::min();
constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

// Types with equal storage still get separate descriptions, so TCaption and TFontName differ by
// name and address. A range may be narrower than its width: TTabOrder is a signed 16-bit value
// that starts at -1.
OI_TYPEINFO(Integer, MakeOrdinalType(tkInteger, "Integer", otSLong, kMinInt, kMaxInt))
OI_TYPEINFO(Cardinal, MakeOrdinalType(tkInteger, "Cardinal", otULong, 0, -1))
OI_TYPEINFO(Byte, MakeOrdinalType(tkInteger, "Byte", otUByte, 0, 255))
OI_TYPEINFO(Word, MakeOrdinalType(tkInteger, "Word", otUWord, 0, 65535))
OI_TYPEINFO(SmallInt, MakeOrdinalType(tkInteger, "SmallInt", otSWord, -32768, 32767))
OI_TYPEINFO(ShortInt, MakeOrdinalType(tkInteger, "ShortInt", otSByte, -128, 127))
OI_TYPEINFO(Char, MakeOrdinalType(tkChar, "Char", otUByte, 0, 255))
OI_TYPEINFO(Boolean, MakeEnumType("Boolean", {BoolName(false), BoolName(true)}))
OI_TYPEINFO(String, MakeStringType("String"))
OI_TYPEINFO(ShortString, MakeShortStringType("ShortString", 255))
OI_TYPEINFO(Single, MakeFloatType("Single", ftSingle))
OI_TYPEINFO(Double, MakeFloatType("Double", ftDouble))
OI_TYPEINFO(Extended, MakeFloatType("Extended", ftExtended))
OI_TYPEINFO(Comp, MakeFloatType("Comp", ftComp))
OI_TYPEINFO(Currency, MakeFloatType("Currency", ftCurr))
OI_TYPEINFO(TCaption, MakeStringType("TCaption"))
OI_TYPEINFO(TComponentName, MakeStringType("TComponentName"))
OI_TYPEINFO(TModalResult, MakeOrdinalType(tkInteger, "TModalResult", otSLong, kMinInt, kMaxInt))
OI_TYPEINFO(TTabOrder, MakeOrdinalType(tkInteger, "TTabOrder", otSWord, -1, 32767))
OI_TYPEINFO(TDate, MakeFloatType("TDate", ftDouble))
OI_TYPEINFO(TTime, MakeFloatType("TTime", ftDouble))
OI_TYPEINFO(TDateTime, MakeFloatType("TDateTime", ftDouble))
OI_TYPEINFO(TColor, MakeOrdinalType(tkInteger, "TColor", otSLong, kMinInt, kMaxInt))
OI_TYPEINFO(TCursor, MakeOrdinalType(tkInteger, "TCursor", otSWord, -32768, 32767))
OI_TYPEINFO(TFontName, MakeStringType("TFontName"))
OI_TYPEINFO(TFontCharset, MakeOrdinalType(tkInteger, "TFontCharset", otUByte, 0, 255))
OI_TYPEINFO(TImeName, MakeStringType("TImeName"))
OI_TYPEINFO(TNotifyEvent, MakeEventType<TObject*>("TNotifyEvent"))
