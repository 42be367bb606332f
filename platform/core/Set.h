#pragma once
// A set of up to 32 members of an enumeration, stored as a bit mask (bit n for member n),
// which is how the type information reads and writes set-valued properties.
#include <concepts>
#include <cstdint>

template <class E>
class TSet {
public:
    constexpr TSet() = default;
    // The members as arguments rather than a list, so that a set of constants is one constant
    // instead of a loop at every call.
    template <std::convertible_to<E>... More>
    constexpr TSet(E first, More... more) : FBits((Bit(first) | ... | Bit(static_cast<E>(more)))) {}
    static constexpr TSet FromBits(uint32_t bits) {
        TSet s;
        s.FBits = bits;
        return s;
    }
    constexpr uint32_t Bits() const { return FBits; }

    constexpr bool Contains(E m) const { return Valid(m) && (FBits & Mask(m)) != 0; }
    constexpr TSet& Include(E m) {
        if (Valid(m)) FBits |= Mask(m);
        return *this;
    }
    constexpr TSet& Exclude(E m) {
        if (Valid(m)) FBits &= ~Mask(m);
        return *this;
    }
    constexpr bool Empty() const { return FBits == 0; }

    constexpr TSet operator|(TSet o) const { return FromBits(FBits | o.FBits); }
    constexpr TSet operator&(TSet o) const { return FromBits(FBits & o.FBits); }
    constexpr TSet operator-(TSet o) const { return FromBits(FBits & ~o.FBits); }
    constexpr TSet operator+(E m) const { return TSet(*this).Include(m); }
    constexpr TSet operator-(E m) const { return TSet(*this).Exclude(m); }
    constexpr bool operator==(const TSet&) const = default;

private:
    static constexpr bool Valid(E m) { return static_cast<int>(m) >= 0 && static_cast<int>(m) < 32; }
    static constexpr uint32_t Mask(E m) { return uint32_t{1} << static_cast<int>(m); }
    static constexpr uint32_t Bit(E m) { return Valid(m) ? Mask(m) : 0; }
    uint32_t FBits = 0;
};
