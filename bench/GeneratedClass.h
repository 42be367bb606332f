#pragma once
// Classes made at run time with any number of published properties, so that a benchmark
// can inspect 10,000 properties without a declaration for each.
#include <string>
#include <vector>

#include "core/Component.h"

// The value of one property of a generated object; each property uses the member of its kind.
struct TSlot {
    int64_t Ord = 0;
    long double Float = 0;
    std::string Str;
    TObject* Object = nullptr;
};

// An object of a generated class: its class reference is given, its values live in slots.
class TGeneratedObject : public TComponent {
public:
    // Sub-objects of class-kind properties are made too, owned by this object.
    TGeneratedObject(const TClass& cls, TComponent* owner);
    const TClass* ClassType() const override { return FClass; }

    std::vector<TSlot> Slots;

private:
    const TClass* FClass;
};

enum class TPropertyMix {
    Integers,  // plain integer properties only
    Mixed      // integer, Boolean, enumeration, char, float, string, set and object properties in turn
};

// The class "TGenerated<count><mix>" with `count` published properties P0, P1, ...; made once
// per combination and kept for the life of the program.
const TClass& GeneratedClass(int count, TPropertyMix mix);

// A class with the one object-valued property "Items" whose object has `count` integer
// properties: a row with `count` sub-rows.
const TClass& HolderClass(int count);
