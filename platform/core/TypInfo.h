#pragma once
// Run-time type information: a description per published type, a table of published
// properties per class, and value access through property descriptors.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Events.h"

class TObject;
class TClass;

enum TTypeKind : uint8_t {
    tkUnknown,
    tkInteger,
    tkChar,
    tkEnumeration,
    tkFloat,
    tkString,
    tkSet,
    tkClass,
    tkMethod,
    tkWChar,
    tkLString,
    tkWString,
    tkVariant,
    tkArray,
    tkRecord,
    tkInterface
};

// Bit n stands for kind n.
using TypeKindSet = uint16_t;
constexpr TypeKindSet tkProperties = 0xFEFE;  // every kind but unknown and method
constexpr TypeKindSet tkMethods = 0x0100;
constexpr TypeKindSet tkAny = 0xFFFF;
constexpr TypeKindSet KindBit(TTypeKind k) { return static_cast<TypeKindSet>(1u << k); }

enum TOrdType : uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
enum TFloatType : uint8_t { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };

struct TTypeInfo;
using PTypeInfo = const TTypeInfo*;

struct TTypeInfo {
    TTypeKind Kind = tkUnknown;
    std::string Name;
    // Integer, char, enumeration and set: the width and sign of the stored value.
    TOrdType OrdType = otSLong;
    // Integer, char and enumeration: the range; an unsigned 32-bit type has 0 and -1.
    int32_t MinValue = 0;
    int32_t MaxValue = 0;
    // Enumeration: the names of the values 0, 1, ... of its base enumeration.
    std::vector<std::string> EnumNames;
    // Set: the element type (an enumeration or a subrange).
    PTypeInfo CompType = nullptr;
    // Floating point.
    TFloatType FloatType = ftDouble;
    // Short string: the maximum length in bytes.
    uint8_t MaxLength = 255;
    // Class.
    const TClass* ClassType = nullptr;
    // Method: opaque description handed on to the designer; identifies the call signature.
    const void* MethodSignature = nullptr;
};

// Reads and writes one property of an object; made by the class builder from member
// functions or fields. Each value category has its own pair; a property uses one.
class TPropAccess {
public:
    virtual ~TPropAccess() = default;
    virtual bool CanRead() const = 0;
    virtual bool CanWrite() const = 0;
    virtual int64_t GetOrd(const TObject*) const { return 0; }
    virtual void SetOrd(TObject*, int64_t) const {}
    virtual long double GetFloat(const TObject*) const { return 0; }
    virtual void SetFloat(TObject*, long double) const {}
    virtual std::string GetStr(const TObject*) const { return {}; }
    virtual void SetStr(TObject*, const std::string&) const {}
    virtual TMethod GetMethod(const TObject*) const { return {}; }
    virtual void SetMethod(TObject*, TMethod) const {}
    virtual TObject* GetObject(const TObject*) const { return nullptr; }
    virtual void SetObject(TObject*, TObject*) const {}
};

struct TPropInfo {
    PTypeInfo PropType = nullptr;
    std::unique_ptr<TPropAccess> Access;
    // Place among all published properties of the class, inherited ones first.
    int16_t NameIndex = 0;
    std::string Name;

    bool HasRead() const { return Access && Access->CanRead(); }
    bool HasWrite() const { return Access && Access->CanWrite(); }
};
using PPropInfo = const TPropInfo*;

// Published properties of a class and its ancestors whose kind lies in `kinds`, each once,
// sorted by name without regard to case. With a null `list` only the count is returned.
int GetPropList(PTypeInfo classInfo, TypeKindSet kinds, PPropInfo* list);
std::vector<PPropInfo> GetPropInfos(PTypeInfo classInfo, TypeKindSet kinds);
// The published property of that name (without regard to case), or null.
PPropInfo GetPropInfo(PTypeInfo classInfo, const std::string& name);
PPropInfo GetPropInfo(const TObject* instance, const std::string& name);

// Ordinal: widened to 32 bits by the property's width and sign; cut to the width on write.
int32_t GetOrdProp(const TObject* instance, PPropInfo prop);
void SetOrdProp(TObject* instance, PPropInfo prop, int32_t value);
// Floating point, converted from and to the property's width.
long double GetFloatProp(const TObject* instance, PPropInfo prop);
void SetFloatProp(TObject* instance, PPropInfo prop, long double value);
// Text of string kinds; a short string is cut to its maximum length, other kinds read empty.
std::string GetStrProp(const TObject* instance, PPropInfo prop);
void SetStrProp(TObject* instance, PPropInfo prop, const std::string& value);
TMethod GetMethodProp(const TObject* instance, PPropInfo prop);
void SetMethodProp(TObject* instance, PPropInfo prop, TMethod value);
// Object references of class-kind properties. Writing an object that is not of the
// property's class raises EConvertError.
TObject* GetObjectProp(const TObject* instance, PPropInfo prop);
void SetObjectProp(TObject* instance, PPropInfo prop, TObject* value);

// The name of an enumeration value ("" outside the names), and the value of a name
// without regard to case (-1 when none matches, the empty name included).
std::string GetEnumName(PTypeInfo type, int value);
int GetEnumValue(PTypeInfo type, const std::string& name);

// Builders of type descriptions for the declarations beside each type.
TTypeInfo MakeOrdinalType(TTypeKind kind, std::string name, TOrdType ordType, int32_t minValue, int32_t maxValue);
TTypeInfo MakeEnumType(std::string name, std::vector<std::string> names, TOrdType ordType = otUByte);
// A subrange of an enumeration: the base's names, a narrower range.
TTypeInfo MakeEnumSubrange(std::string name, PTypeInfo base, int32_t minValue, int32_t maxValue);
TTypeInfo MakeSetType(std::string name, PTypeInfo elementType);
TTypeInfo MakeFloatType(std::string name, TFloatType floatType);
TTypeInfo MakeShortStringType(std::string name, uint8_t maxLength);
TTypeInfo MakeStringType(std::string name);
TTypeInfo MakeMethodType(std::string name, const void* signature);

template <class... Args>
TTypeInfo MakeEventType(std::string name) {
    return MakeMethodType(std::move(name), TEvent<Args...>::Signature());
}

// Type descriptions of the platform's basic types.
PTypeInfo TypeInfo_Integer();
PTypeInfo TypeInfo_Cardinal();
PTypeInfo TypeInfo_Byte();
PTypeInfo TypeInfo_Word();
PTypeInfo TypeInfo_SmallInt();
PTypeInfo TypeInfo_ShortInt();
PTypeInfo TypeInfo_Char();
PTypeInfo TypeInfo_Boolean();
PTypeInfo TypeInfo_String();
PTypeInfo TypeInfo_ShortString();
PTypeInfo TypeInfo_Single();
PTypeInfo TypeInfo_Double();
PTypeInfo TypeInfo_Extended();
PTypeInfo TypeInfo_Comp();
PTypeInfo TypeInfo_Currency();
PTypeInfo TypeInfo_TCaption();
PTypeInfo TypeInfo_TComponentName();
PTypeInfo TypeInfo_TModalResult();
PTypeInfo TypeInfo_TTabOrder();
PTypeInfo TypeInfo_TDate();
PTypeInfo TypeInfo_TTime();
PTypeInfo TypeInfo_TDateTime();
PTypeInfo TypeInfo_TColor();
PTypeInfo TypeInfo_TCursor();
PTypeInfo TypeInfo_TFontName();
PTypeInfo TypeInfo_TFontCharset();
PTypeInfo TypeInfo_TImeName();
PTypeInfo TypeInfo_TNotifyEvent();

// The platform's Boolean value names: "false" and "true".
const std::string& BoolName(bool value);
