/*
 * Keeps one table from type descriptions to pairs of conversion functions; registering a type
 * again replaces both of its functions.
 */
#include "core/IntegerConsts.h"

#include <map>

namespace {
struct Converters {
    TIdentToInt ToInt;
    TIntToIdent ToIdent;
};
std::map<PTypeInfo, Converters>& Table() {
    // Built on first use, so registrations made during static initialization find it ready.
    static std::map<PTypeInfo, Converters> table;
    return table;
}
}  // namespace

void RegisterIntegerConsts(PTypeInfo type, TIdentToInt identToInt, TIntToIdent intToIdent) {
    Table()[type] = {identToInt, intToIdent};
}

TIdentToInt FindIdentToInt(PTypeInfo type) {
    auto it = Table().find(type);
    return it != Table().end() ? it->second.ToInt : nullptr;
}

TIntToIdent FindIntToIdent(PTypeInfo type) {
    auto it = Table().find(type);
    return it != Table().end() ? it->second.ToIdent : nullptr;
}
