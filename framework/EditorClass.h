#pragma once
// Class references of editor classes: a static descriptor per class with its name, its
// parent's descriptor and a factory. Descriptors compare by identity, and every editor
// reports its own, so "exactly the class of this editor" is a pointer comparison.
//
// Declaring an editor class takes one line in its body:
//
//   class TColorProperty : public TIntegerProperty {
//       OI_PROPERTY_EDITOR(TColorProperty, TIntegerProperty)
//   public:
//       ...
//   };
//
// The line inherits the parent's constructors, gives the class its TClass (so that
// ClassName() and InheritsFrom() answer for it) and its descriptor.
#include <memory>
#include <string>
#include <type_traits>

#include "core/Object.h"

template <class Base, class... Args>
class TEditorClassInfo {
public:
    using TFactory = std::unique_ptr<Base> (*)(Args...);

    TEditorClassInfo(const TClass& cls, const TEditorClassInfo* parent, TFactory factory)
        : FClass(cls), FParent(parent), FFactory(factory) {}
    TEditorClassInfo(const TEditorClassInfo&) = delete;
    TEditorClassInfo& operator=(const TEditorClassInfo&) = delete;

    const std::string& ClassName() const { return FClass.ClassName(); }
    const TEditorClassInfo* ClassParent() const { return FParent; }
    // A class inherits from itself.
    bool InheritsFrom(const TEditorClassInfo* other) const {
        for (const TEditorClassInfo* c = this; c != nullptr; c = c->FParent)
            if (c == other) return true;
        return false;
    }
    // Whether Create can make an editor of this class; a class whose editors are only made
    // by another editor has no factory.
    bool CanCreate() const { return FFactory != nullptr; }
    // A new editor of this class; null for a class without a factory.
    std::unique_ptr<Base> Create(Args... args) const { return FFactory ? FFactory(args...) : nullptr; }

    // The factory of class `E`, or null when `E` cannot be made from these arguments.
    template <class E>
    static TFactory FactoryOf() {
        if constexpr (std::is_constructible_v<E, Args...>)
            return [](Args... args) -> std::unique_ptr<Base> { return std::make_unique<E>(args...); };
        else
            return nullptr;
    }

private:
    const TClass& FClass;
    const TEditorClassInfo* FParent;
    TFactory FFactory;
};

// The TClass and descriptor of editor class `Name` derived from `Parent`; `Info` is the
// descriptor type and `EditorClassType` the name of the virtual that reports it.
#define OI_EDITOR_CLASS_INFO(Name, Parent, Info, EditorClassType)                                    \
public:                                                                                              \
    static const TClass& StaticClass() {                                                             \
        static const TClass cls(#Name, &Parent::StaticClass(), false);                               \
        return cls;                                                                                  \
    }                                                                                                \
    const TClass* ClassType() const override { return &StaticClass(); }                              \
    static const Info* StaticEditorClass() {                                                         \
        static const Info info(StaticClass(), Parent::StaticEditorClass(), Info::FactoryOf<Name>()); \
        return &info;                                                                                \
    }                                                                                                \
    const Info* EditorClassType() const override { return StaticEditorClass(); }                     \
                                                                                                     \
private:
