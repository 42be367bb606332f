/*
 * Assembles classes from type information at run time and stores their objects' values in slots. A
 * property's index among the class's own properties is also its slot number: the accessor carries
 * it, and the object's constructor sizes and fills the slots in the same order. Finished classes
 * go to KeepClass and into a map by their arguments, so later calls return the same class.
 */
#include "GeneratedClass.h"

#include <map>
#include <memory>
#include <utility>

#include "core/ClassBuilder.h"

namespace {

// The cast is unchecked: `o` must be a TGeneratedObject, whose slots the accessors below index.
const TGeneratedObject& Generated(const TObject* o) { return static_cast<const TGeneratedObject&>(*o); }
TGeneratedObject& Generated(TObject* o) { return static_cast<TGeneratedObject&>(*o); }

// Reads and writes the slot of one property declared by a generated class.
class TSlotAccess final : public TPropAccess {
public:
    // Holds just the slot number; the object comes with each call, so one accessor serves every
    // object of the class.
    explicit TSlotAccess(size_t slot) : FSlot(slot) {}
    bool CanRead() const override { return true; }
    bool CanWrite() const override { return true; }
    int64_t GetOrd(const TObject* o) const override { return Slot(o).Ord; }
    void SetOrd(TObject* o, int64_t x) const override { Slot(o).Ord = x; }
    long double GetFloat(const TObject* o) const override { return Slot(o).Float; }
    void SetFloat(TObject* o, long double x) const override { Slot(o).Float = x; }
    std::string GetStr(const TObject* o) const override { return Slot(o).Str; }
    void SetStr(TObject* o, const std::string& x) const override { Slot(o).Str = x; }
    TObject* GetObject(const TObject* o) const override { return Slot(o).Object; }
    void SetObject(TObject* o, TObject* x) const override { Slot(o).Object = x; }

private:
    const TSlot& Slot(const TObject* o) const { return Generated(o).Slots[FSlot]; }
    TSlot& Slot(TObject* o) const { return Generated(o).Slots[FSlot]; }
    size_t FSlot;
};

// The static is built on the first call and its address stays the same, so property and set types
// can keep the pointer.
PTypeInfo ToneType() {
    static const TTypeInfo type = MakeEnumType("TBenchTone", {"btRed", "btGreen", "btBlue"});
    return &type;
}
PTypeInfo TonesType() {
    static const TTypeInfo type = MakeSetType("TBenchTones", ToneType());
    return &type;
}

// The sub-object of the mixed classes' object-valued properties.
const TClass& PartClass() { return GeneratedClass(3, TPropertyMix::Integers); }

// The kind repeats every eight properties: index 10 gives 10 % 8 = 2, a tone. Of 500 properties,
// 62 are objects, at indexes 7, 15 and so on up to 495.
PTypeInfo MixedType(int index) {
    switch (index % 8) {
        case 0: return TypeInfo_Integer();
        case 1: return TypeInfo_Boolean();
        case 2: return ToneType();
        case 3: return TypeInfo_Char();
        case 4: return TypeInfo_Double();
        case 5: return TypeInfo_String();
        case 6: return TonesType();
        // The part class has integer properties only, so building it or its objects does not lead
        // back here.
        default: return PartClass().ClassInfo();
    }
}

void AddProperty(TClass& cls, std::string name, PTypeInfo type, size_t slot) {
    auto prop = std::make_unique<TPropInfo>();
    prop->PropType = type;
    prop->Name = std::move(name);
    prop->Access = std::make_unique<TSlotAccess>(slot);
    cls.AddProperty(std::move(prop));
}

const TClass& Keep(std::unique_ptr<TClass> cls) {
    // Taken before the move, which hands over ownership but leaves the class at the same address.
    const TClass& kept = *cls;
    KeepClass(std::move(cls));
    return kept;
}

}  // namespace

TGeneratedObject::TGeneratedObject(const TClass& cls, TComponent* owner) : TComponent(owner), FClass(&cls) {
    // Own properties leave out those inherited from TComponent, which have no slot.
    const auto& props = cls.OwnProperties();
    Slots.resize(props.size());
    for (size_t i = 0; i < props.size(); ++i) {
        // Values vary with the index and stay within their type: in a mixed class property 4 is
        // 0.5, property 3 is 'D', property 10 is tone 10 % 3 = 1, and property 14 is set 14 % 8 =
        // 6, its second and third tones.
        TSlot& slot = Slots[i];
        const PTypeInfo type = props[i]->PropType;
        if (type->Kind == tkClass)
            slot.Object = new TGeneratedObject(*type->ClassType, this);
        else if (type->Kind == tkString)
            slot.Str = "Text " + std::to_string(i);
        else if (type->Kind == tkFloat)
            slot.Float = static_cast<long double>(i) / 8;
        else if (type->Kind == tkChar)
            slot.Ord = 'A' + static_cast<int64_t>(i % 26);
        else if (type->Kind == tkSet)
            slot.Ord = static_cast<int64_t>(i % 8);
        else if (type->Kind == tkEnumeration)
            slot.Ord = static_cast<int64_t>(i % (type->MaxValue + 1));
        else
            slot.Ord = static_cast<int64_t>(i);
    }
}

const TClass& GeneratedClass(int count, TPropertyMix mix) {
    static std::map<std::pair<int, TPropertyMix>, const TClass*> made;
    // This reference must survive a nested call: a mixed class asks for its part class while being
    // built, which may insert into the same map. std::map leaves references to its elements valid
    // on insertion.
    const TClass*& cls = made[{count, mix}];
    if (cls != nullptr) return *cls;
    const bool mixed = mix == TPropertyMix::Mixed;
    auto built = std::make_unique<TClass>("TGenerated" + std::to_string(count) + (mixed ? "Mixed" : "Integers"),
                                          &TComponent::StaticClass(), true);
    for (int i = 0; i < count; ++i)
        AddProperty(*built, "P" + std::to_string(i), mixed ? MixedType(i) : TypeInfo_Integer(), static_cast<size_t>(i));
    cls = &Keep(std::move(built));
    return *cls;
}

const TClass& HolderClass(int count) {
    static std::map<int, const TClass*> made;
    const TClass*& cls = made[count];
    if (cls != nullptr) return *cls;
    auto built = std::make_unique<TClass>("THolder" + std::to_string(count), &TComponent::StaticClass(), true);
    // The sole own property, hence slot 0. Constructing a holder also constructs the object with
    // `count` properties.
    AddProperty(*built, "Items", GeneratedClass(count, TPropertyMix::Integers).ClassInfo(), 0);
    cls = &Keep(std::move(built));
    return *cls;
}
