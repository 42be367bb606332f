// Form layouts: any text either builds components or raises ELayoutError, and nothing read
// outlives the root that owns it.
#include <cstdint>
#include <string>

#include "core/ClassBuilder.h"
#include "core/Component.h"
#include "core/LayoutReader.h"
#include "core/Strings.h"

namespace {

enum TLayoutKind : uint8_t { lkPlain, lkFancy };
// Built on the first call and kept for the whole run, so the returned address stays valid and the
// same between calls.
PTypeInfo TypeInfo_TLayoutKind() {
    static const TTypeInfo info = MakeEnumType("TLayoutKind", {"lkPlain", "lkFancy"});
    return &info;
}
PTypeInfo TypeInfo_TLayoutKinds() {
    static const TTypeInfo info = MakeSetType("TLayoutKinds", TypeInfo_TLayoutKind());
    return &info;
}

// Publishes properties of many value kinds, from text and numbers to an object link, an event and
// an owned string list, so that layout text can reach the reader's handling of them.
class TFuzzItem : public TComponent {
    OI_DECLARE_CLASS(TFuzzItem)
public:
    using TComponent::TComponent;
    std::string Caption;
    // Stored in 32 bits but published as SmallInt, so the declared type is narrower than the
    // field.
    int32_t Size = 0;
    TLayoutKind Kind = lkPlain;
    TSet<TLayoutKind> Kinds;
    unsigned char Letter = 0;
    double Ratio = 0;
    bool Flag = false;
    TFuzzItem* Link = nullptr;
    TNotifyEvent OnPoke;
    // The property has no setter, so the list can only be changed in place; the cast gives write
    // access while the item keeps owning it.
    TStringList* GetLines() const { return const_cast<TStringList*>(&FLines); }
    // Does nothing; its published name gives OnPoke a method to be bound to.
    void Poke(TObject*) {}

private:
    TStringList FLines;
};

const TClass& TFuzzItem::StaticClass() {
    static const TClass& cls = TClassBuilder<TFuzzItem, TComponent>("TFuzzItem")
                                   .Property("Caption", TypeInfo_TCaption(), &TFuzzItem::Caption, &TFuzzItem::Caption)
                                   .Property("Size", TypeInfo_SmallInt(), &TFuzzItem::Size, &TFuzzItem::Size)
                                   .Property("Kind", TypeInfo_TLayoutKind(), &TFuzzItem::Kind, &TFuzzItem::Kind)
                                   .Property("Kinds", TypeInfo_TLayoutKinds(), &TFuzzItem::Kinds, &TFuzzItem::Kinds)
                                   .Property("Letter", TypeInfo_Char(), &TFuzzItem::Letter, &TFuzzItem::Letter)
                                   .Property("Ratio", TypeInfo_Double(), &TFuzzItem::Ratio, &TFuzzItem::Ratio)
                                   .Property("Flag", TypeInfo_Boolean(), &TFuzzItem::Flag, &TFuzzItem::Flag)
                                   .Property("Link", ClassInfoOf<TFuzzItem>(), &TFuzzItem::Link, &TFuzzItem::Link)
                                   .Property("OnPoke", TypeInfo_TNotifyEvent(), &TFuzzItem::OnPoke, &TFuzzItem::OnPoke)
                                   .Property("Lines", ClassInfoOf<TStrings>(), &TFuzzItem::GetLines, nullptr)
                                   .Method<&TFuzzItem::Poke>("Poke")
                                   .Build();
    return cls;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Lives on the stack without an owner and outside the try, so it is destroyed at return
    // whether the read finished or stopped halfway.
    TFuzzItem root(nullptr);
    try {
        // The length is passed explicitly, so zero bytes in the input are kept. An exception of
        // another type is not caught here and ends the run.
        ReadLayout(&root, std::string(reinterpret_cast<const char*>(data), size));
    } catch (const ELayoutError&) {
    }
    return 0;
}
