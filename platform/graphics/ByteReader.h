#pragma once
// Bounds-checked little-endian reading of untrusted file data: every read outside the data
// raises EInvalidGraphic naming the kind of file.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "graphics/GraphicErrors.h"

class TByteReader {
public:
    TByteReader(std::span<const uint8_t> data, std::string kind) : FData(data), FKind(std::move(kind)) {}

    size_t Size() const { return FData.size(); }
    uint8_t U8(size_t offset) const { return FData[Check(offset, 1)]; }
    uint16_t U16(size_t offset) const {
        const size_t at = Check(offset, 2);
        return static_cast<uint16_t>(FData[at] | FData[at + 1] << 8);
    }
    int16_t I16(size_t offset) const { return static_cast<int16_t>(U16(offset)); }
    uint32_t U32(size_t offset) const {
        const size_t at = Check(offset, 4);
        return static_cast<uint32_t>(FData[at]) | static_cast<uint32_t>(FData[at + 1]) << 8 |
               static_cast<uint32_t>(FData[at + 2]) << 16 | static_cast<uint32_t>(FData[at + 3]) << 24;
    }
    int32_t I32(size_t offset) const { return static_cast<int32_t>(U32(offset)); }
    // `length` bytes from `offset`, all inside the data.
    std::span<const uint8_t> Bytes(size_t offset, size_t length) const {
        return FData.subspan(Check(offset, length), length);
    }

    // Raises "<kind> is not valid: <reason>".
    [[noreturn]] void Fail(const std::string& reason) const {
        throw EInvalidGraphic(FKind + " is not valid: " + reason);
    }
    void Require(bool condition, const std::string& reason) const {
        if (!condition) Fail(reason);
    }
    // a + b, which a valid file keeps within 32 bits.
    int32_t Sum(int64_t a, int64_t b) const {
        const int64_t sum = a + b;
        Require(sum >= INT32_MIN && sum <= INT32_MAX, "coordinate out of range");
        return static_cast<int32_t>(sum);
    }

private:
    size_t Check(size_t offset, size_t length) const {
        if (offset > FData.size() || length > FData.size() - offset) Fail("the data is truncated");
        return offset;
    }

    std::span<const uint8_t> FData;
    std::string FKind;
};

// Appends little-endian values to a byte vector, for the writers.
class TByteWriter {
public:
    std::vector<uint8_t> Data;
    void U8(uint8_t v) { Data.push_back(v); }
    void U16(uint16_t v) {
        U8(static_cast<uint8_t>(v));
        U8(static_cast<uint8_t>(v >> 8));
    }
    void U32(uint32_t v) {
        U16(static_cast<uint16_t>(v));
        U16(static_cast<uint16_t>(v >> 16));
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
};
