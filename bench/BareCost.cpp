/*
 * Turns property values into text straight from the type information, as the yardstick that timed
 * work is divided by. The overload taking kinds looks up the property list and passes it on; the
 * other asks BareValueText for each readable property and, when nested, goes on into sub-objects
 * and set elements. Every text goes through DoNotOptimize, since the compiler could otherwise drop
 * work whose result is unused.
 */
#include "BareCost.h"

#include <benchmark/benchmark.h>

#include "core/Format.h"
#include "core/NumberText.h"

namespace {

// Set 5 (bits 0 and 2) over integers gives "[0,2]", and an empty set gives "[]". A size above 1
// means that an element already follows the bracket.
std::string SetText(PTypeInfo elementType, uint32_t set) {
    std::string text = "[";
    for (int32_t bit = 0; bit < 32; ++bit) {
        if ((set & (uint32_t{1} << bit)) == 0) continue;
        if (text.size() > 1) text += ',';
        text += elementType->Kind == tkEnumeration ? GetEnumName(elementType, bit) : IntToStr(bit);
    }
    return text + "]";
}

int FloatPrecision(TFloatType width) { return width == ftSingle ? 7 : width == ftDouble ? 15 : 18; }

}  // namespace

std::string BareValueText(const TObject* object, PPropInfo prop, TFormDesigner* designer) {
    const PTypeInfo type = prop->PropType;
    switch (type->Kind) {
        case tkInteger: return IntToStr(GetOrdProp(object, prop));
        case tkChar: {
            const int32_t code = GetOrdProp(object, prop);
            // Codes 33 to 127 stand for themselves, the rest as numbers: 65 gives "A", a space
            // "#32".
            return code > 32 && code < 128 ? std::string(1, static_cast<char>(code)) : Format("#%d", code);
        }
        case tkEnumeration: {
            const int32_t v = GetOrdProp(object, prop);
            // Out-of-range values on either side take the last name: with a range of 0 to 2, both
            // -1 and 7 show the name of 2.
            return GetEnumName(type, v < type->MinValue || v > type->MaxValue ? type->MaxValue : v);
        }
        case tkFloat: return FloatToStrGeneral(GetFloatProp(object, prop), FloatPrecision(type->FloatType));
        case tkSet: return SetText(type->CompType, static_cast<uint32_t>(GetOrdProp(object, prop)));
        case tkClass: return Format("(%s)", type->Name);
        // The one case that uses `designer`, which must not be null when method properties are
        // read.
        case tkMethod: return designer->GetMethodName(GetMethodProp(object, prop));
        default: return GetStrProp(object, prop);
    }
}

int BareReadValues(const TObject* object, TypeKindSet kinds, TFormDesigner* designer, bool nested) {
    return BareReadValues(object, GetPropInfos(object->ClassType()->ClassInfo(), kinds), designer, nested);
}

int BareReadValues(const TObject* object, const std::vector<PPropInfo>& props, TFormDesigner* designer, bool nested) {
    int count = 0;
    for (PPropInfo prop : props) {
        if (!prop->HasRead()) continue;
        std::string text = BareValueText(object, prop, designer);
        benchmark::DoNotOptimize(text);
        ++count;
        if (!nested) continue;
        const PTypeInfo type = prop->PropType;
        if (type->Kind == tkClass) {
            // A null sub-object adds no values beyond its own text.
            if (const TObject* sub = GetObjectProp(object, prop))
                count += BareReadValues(sub, tkProperties, designer, true);
        } else if (type->Kind == tkSet) {
            const auto set = static_cast<uint32_t>(GetOrdProp(object, prop));
            // One value per possible element, set or not: a range of 0 to 2 adds 3 to the count
            // even for an empty set.
            for (int32_t e = type->CompType->MinValue; e <= type->CompType->MaxValue; ++e) {
                std::string element = BoolName((set & (uint32_t{1} << e)) != 0);
                benchmark::DoNotOptimize(element);
                ++count;
            }
        }
    }
    return count;
}
