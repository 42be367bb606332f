#pragma once
// Registration of a class's published properties and methods, written once beside the
// class:
//
//   const TClass& TPoint3::StaticClass() {
//       static const TClass& cls = TClassBuilder<TPoint3, TPersistent>("TPoint3")
//           .Property("X", TypeInfo_Integer(), &TPoint3::GetX, &TPoint3::SetX)
//           .Property("Tag", TypeInfo_Integer(), &TPoint3::FTag, &TPoint3::FTag)
//           .Build();
//       return cls;
//   }
//
// Getters are const member functions or fields; setters are member functions taking the
// value, or fields; nullptr stands for a missing read or write access.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "core/Object.h"
#include "core/Set.h"

// Fixed-point and integral floating-point kinds, stored as 64-bit integers.
struct Comp {
    int64_t Value = 0;
};
struct Currency {
    int64_t Scaled = 0;  // value times 10000
};

namespace ClassBuilderDetail {

template <class T>
struct IsSet : std::false_type {};
template <class E>
struct IsSet<TSet<E>> : std::true_type {};

template <class T>
struct SetterValue;
template <class C, class P>
struct SetterValue<void (C::*)(P)> {
    using Type = std::remove_cvref_t<P>;
};
template <class C, class V>
struct SetterValue<V C::*> {
    using Type = V;
};

template <class C, class G, class S>
struct ValueOf {
    using Type = std::remove_cvref_t<std::invoke_result_t<G, const C&>>;
};
template <class C, class S>
struct ValueOf<C, std::nullptr_t, S> {
    using Type = typename SetterValue<S>::Type;
};

template <class V>
constexpr bool IsObjectRef = std::is_pointer_v<V>&& std::is_base_of_v<TObject, std::remove_pointer_t<V>>;
template <class V>
constexpr bool IsFloat = std::is_floating_point_v<V> || std::is_same_v<V, Comp> || std::is_same_v<V, Currency>;
template <class V>
constexpr bool IsOrdinal = std::is_integral_v<V> || std::is_enum_v<V> || IsSet<V>::value;

template <class V>
int64_t ToOrd(const V& v) {
    if constexpr (IsSet<V>::value)
        return v.Bits();
    else if constexpr (std::is_same_v<V, bool>)
        return v ? 1 : 0;
    else if constexpr (std::is_enum_v<V>)
        return static_cast<int64_t>(static_cast<std::underlying_type_t<V>>(v));
    else
        return static_cast<int64_t>(v);
}
template <class V>
V FromOrd(int64_t x) {
    if constexpr (IsSet<V>::value)
        return V::FromBits(static_cast<uint32_t>(x));
    else if constexpr (std::is_same_v<V, bool>)
        return x != 0;
    else if constexpr (std::is_enum_v<V>)
        return static_cast<V>(static_cast<std::underlying_type_t<V>>(x));
    else
        return static_cast<V>(x);
}
template <class V>
long double ToFloat(const V& v) {
    if constexpr (std::is_same_v<V, Comp>)
        return static_cast<long double>(v.Value);
    else if constexpr (std::is_same_v<V, Currency>)
        return static_cast<long double>(v.Scaled) / 10000.0L;
    else
        return static_cast<long double>(v);
}
template <class V>
V FromFloat(long double x) {
    if constexpr (std::is_same_v<V, Comp>)
        return Comp{static_cast<int64_t>(std::llroundl(x))};
    else if constexpr (std::is_same_v<V, Currency>)
        return Currency{static_cast<int64_t>(std::llroundl(x * 10000.0L))};
    else
        return static_cast<V>(x);
}

template <class C, class V, class G, class S>
class TMemberAccess final : public TPropAccess {
public:
    TMemberAccess(G get, S set) : FGet(get), FSet(set) {}

    bool CanRead() const override { return !std::is_null_pointer_v<G>; }
    bool CanWrite() const override { return !std::is_null_pointer_v<S>; }

    int64_t GetOrd(const TObject* o) const override {
        if constexpr (IsOrdinal<V>)
            return ToOrd(Read(o));
        else
            return TPropAccess::GetOrd(o);
    }
    void SetOrd(TObject* o, int64_t x) const override {
        if constexpr (IsOrdinal<V>) Write(o, FromOrd<V>(x));
    }
    long double GetFloat(const TObject* o) const override {
        if constexpr (IsFloat<V>)
            return ToFloat(Read(o));
        else
            return TPropAccess::GetFloat(o);
    }
    void SetFloat(TObject* o, long double x) const override {
        if constexpr (IsFloat<V>) Write(o, FromFloat<V>(x));
    }
    std::string GetStr(const TObject* o) const override {
        if constexpr (std::is_same_v<V, std::string>)
            return Read(o);
        else
            return TPropAccess::GetStr(o);
    }
    void SetStr(TObject* o, const std::string& x) const override {
        if constexpr (std::is_same_v<V, std::string>) Write(o, x);
    }
    TMethod GetMethod(const TObject* o) const override {
        if constexpr (std::is_base_of_v<TEventBase, V>)
            return Read(o).Method;
        else
            return TPropAccess::GetMethod(o);
    }
    void SetMethod(TObject* o, TMethod m) const override {
        if constexpr (std::is_base_of_v<TEventBase, V>) {
            V event;
            event.Method = m;
            Write(o, event);
        }
    }
    TObject* GetObject(const TObject* o) const override {
        if constexpr (IsObjectRef<V>)
            return Read(o);
        else
            return TPropAccess::GetObject(o);
    }
    void SetObject(TObject* o, TObject* x) const override {
        if constexpr (IsObjectRef<V>) Write(o, static_cast<V>(x));
    }

private:
    V Read(const TObject* o) const {
        if constexpr (std::is_null_pointer_v<G>)
            return V{};
        else
            return std::invoke(FGet, static_cast<const C&>(*o));
    }
    void Write(TObject* o, const V& v) const {
        if constexpr (std::is_null_pointer_v<S>)
            return;
        else if constexpr (std::is_member_object_pointer_v<S>)
            static_cast<C&>(*o).*FSet = v;
        else
            std::invoke(FSet, static_cast<C&>(*o), v);
    }

    G FGet;
    S FSet;
};

}  // namespace ClassBuilderDetail

// Class references live until the program ends; they are kept in one registry.
void KeepClass(std::unique_ptr<TClass> cls);

// The class of C while its registration runs, so that its properties may refer to it.
template <class C>
inline const TClass* ClassUnderRegistration = nullptr;

// The type description of class C, usable inside the registration of C itself or of a
// class that C's registration refers back to.
template <class C>
PTypeInfo ClassInfoOf() {
    if (ClassUnderRegistration<C> != nullptr) return ClassUnderRegistration<C>->ClassInfo();
    return C::StaticClass().ClassInfo();
}

template <class C, class Parent>
class TClassBuilder {
public:
    // `hasTypeInfo` false builds a class reference without a type description.
    explicit TClassBuilder(std::string name, bool hasTypeInfo = true)
        : FClass(new TClass(std::move(name), &Parent::StaticClass(), hasTypeInfo)) {
        ClassUnderRegistration<C> = FClass.get();
        if constexpr (std::is_constructible_v<C, TComponent*>)
            FClass->SetFactory([](TComponent* owner) -> TObject* { return new C(owner); });
        else if constexpr (std::is_default_constructible_v<C>)
            FClass->SetFactory([](TComponent*) -> TObject* { return new C(); });
    }

    template <class G, class S>
    TClassBuilder& Property(std::string name, PTypeInfo type, G getter, S setter) {
        using V = typename ClassBuilderDetail::ValueOf<C, G, S>::Type;
        auto prop = std::make_unique<TPropInfo>();
        prop->PropType = type;
        prop->Name = std::move(name);
        prop->Access = std::make_unique<ClassBuilderDetail::TMemberAccess<C, V, G, S>>(getter, setter);
        FClass->AddProperty(std::move(prop));
        return *this;
    }

    template <auto Member>
    TClassBuilder& Method(std::string name) {
        FClass->AddMethod({std::move(name), MethodCode<Member>(), MethodSignature<Member>()});
        return *this;
    }

    // A published field holding a component of the form, bound by name by the layout reader:
    // .Field<&TForm1::Button1>("Button1").
    template <auto FieldPtr>
    TClassBuilder& Field(std::string name) {
        using T = std::remove_pointer_t<std::remove_cvref_t<decltype(std::declval<C&>().*FieldPtr)>>;
        static_assert(std::is_base_of_v<TObject, T>, "fields hold objects");
        FClass->AddField({std::move(name), [](TObject* instance, TObject* component) {
                              T* typed = dynamic_cast<T*>(component);
                              if (typed == nullptr) return false;
                              static_cast<C*>(instance)->*FieldPtr = typed;
                              return true;
                          }});
        return *this;
    }

    // Finishes the class, registers it by name and hands it over to the static that keeps
    // it for the life of the program.
    const TClass& Build() {
        const TClass& cls = *FClass;
        RegisterClass(cls);
        KeepClass(std::move(FClass));
        return cls;
    }

private:
    std::unique_ptr<TClass> FClass;
};
