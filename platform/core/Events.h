#pragma once
// Events are closures: a method value {Code, Data} names a handler bound to an object.
// Code is the address of a call thunk generated once per bound member function, so the
// same handler always has the same Code; Data is the object it is bound to.
#include <type_traits>

class TObject;

struct TMethod {
    void* Code = nullptr;
    void* Data = nullptr;

    bool IsEmpty() const { return Code == nullptr && Data == nullptr; }
    bool operator==(const TMethod&) const = default;
};

// One distinct address per event signature; method types and published methods carry it
// so that a handler is only ever bound to an event whose call it fits.
template <class... Args>
struct TEventSignature {
    static const void* Id() {
        static const char tag = 0;
        return &tag;
    }
};

namespace EventDetail {
template <auto Member, class C, class... Args>
void Thunk(void* data, Args... args) {
    (static_cast<C*>(static_cast<TObject*>(data))->*Member)(args...);
}

template <class T>
struct MemberTraits;
template <class C, class... Args>
struct MemberTraits<void (C::*)(Args...)> {
    using Class = C;
    template <auto Member>
    static void* Code() {
        return reinterpret_cast<void*>(&Thunk<Member, C, Args...>);
    }
    static const void* Signature() { return TEventSignature<Args...>::Id(); }
};
}  // namespace EventDetail

// The code part of a method value for a member function; stable for that function.
template <auto Member>
void* MethodCode() {
    using Traits = EventDetail::MemberTraits<decltype(Member)>;
    return Traits::template Code<Member>();
}

// The signature id of a member function, matching TEvent<Args...>::Signature().
template <auto Member>
const void* MethodSignature() {
    return EventDetail::MemberTraits<decltype(Member)>::Signature();
}

// Common base of typed events so that type information can read and write any of them.
struct TEventBase {
    TMethod Method;

    explicit operator bool() const { return Method.Code != nullptr; }
    bool operator==(const TEventBase& o) const { return Method == o.Method; }
};

// A typed event: calling it calls the bound handler with the sender first; an empty event
// is skipped.
template <class... Args>
struct TEvent : TEventBase {
    TEvent() = default;
    explicit TEvent(TMethod m) { Method = m; }

    template <auto Member, class C>
    static TEvent Bind(C* object) {
        static_assert(std::is_base_of_v<TObject, C>, "handlers belong to objects");
        TEvent e;
        e.Method.Code = MethodCode<Member>();
        e.Method.Data = static_cast<TObject*>(object);
        return e;
    }

    static const void* Signature() { return TEventSignature<Args...>::Id(); }

    void operator()(Args... args) const {
        if (Method.Code == nullptr) return;
        auto call = reinterpret_cast<void (*)(void*, Args...)>(Method.Code);
        call(Method.Data, args...);
    }
};

using TNotifyEvent = TEvent<TObject*>;
