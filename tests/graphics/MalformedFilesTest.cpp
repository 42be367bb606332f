/*
 * Damages valid picture files, by cutting them short or overwriting a field, and checks that the
 * loaders refuse them. Both tests are tables whose rows pair a file with an instance of Refusal
 * for the class under test. Refusal turns a load into a string, either "accepted" or the
 * exception's message, so that one loop can serve several classes. Patched makes the damaged copy
 * from a sample.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SampleFiles.h"
#include "graphics/Bitmap.h"
#include "graphics/Icon.h"
#include "graphics/Metafile.h"

namespace {

// Saved by TBitmap itself, unlike the other samples. The 8-bit format brings a palette into the
// file, and 5 pixels do not fill a multiple of 4 bytes, so the rows carry padding too.
std::vector<uint8_t> SampleBmp() {
    TBitmap bitmap;
    bitmap.SetSize(5, 3);
    bitmap.SetPixelFormat(pf8bit);
    return bitmap.SaveToBytes();
}

// Loads into a fresh G, so an object that is still empty afterwards shows that the failed load
// stored nothing. Other exception types are not caught and fail the test.
template <class G>
std::string Refusal(const std::vector<uint8_t>& bytes) {
    G graphic;
    try {
        graphic.LoadFromBytes(bytes);
    } catch (const EInvalidGraphic& e) {
        EXPECT_TRUE(graphic.GetEmpty()) << "a refused file changes nothing";
        return e.Message;
    }
    return "accepted";
}

using Patch = std::function<void(TBytes&)>;
// Works on its own copy of the bytes. Patches use absolute file offsets, and PutU32 does not check
// them, so an offset has to leave four bytes before the end.
std::vector<uint8_t> Patched(std::vector<uint8_t> bytes, const Patch& patch) {
    TBytes b{std::move(bytes)};
    patch(b);
    return b.Data;
}

TEST(MalformedFiles, EveryTruncationIsRefused) {
    struct Case {
        std::string Name;
        std::vector<uint8_t> Bytes;
        std::function<std::string(const std::vector<uint8_t>&)> Load;
    };
    const std::vector<Case> cases{{"bmp", SampleBmp(), Refusal<TBitmap>},
                                  {"ico", SampleIcon(), Refusal<TIcon>},
                                  {"emf", SampleEmf(), Refusal<TMetafile>},
                                  {"wmf", SampleWmf(), Refusal<TMetafile>}};
    for (const Case& c : cases) {
        // The whole file has to load first; otherwise a loader that refuses everything would pass
        // the loop below.
        ASSERT_EQ(c.Load(c.Bytes), "accepted") << c.Name;
        // Runs from the empty file to one byte short of the whole.
        for (size_t length = 0; length < c.Bytes.size(); ++length) {
            const std::vector<uint8_t> prefix(c.Bytes.begin(), c.Bytes.begin() + static_cast<ptrdiff_t>(length));
            EXPECT_NE(c.Load(prefix), "accepted") << c.Name << " cut to " << length;
        }
    }
}

TEST(MalformedFiles, DamagedHeadersAndRecordsAreRefusedWithTheirReason) {
    struct Case {
        std::string Name;
        std::vector<uint8_t> Bytes;
        std::function<std::string(const std::vector<uint8_t>&)> Load;
        std::string Message;
    };
    // The offsets follow the layouts in SampleFiles.cpp. An icon's image starts at 22, after 6
    // bytes of directory and a 16-byte entry. The first EMF record starts at 88, after the header,
    // and the bitmap record at 188, after records of 24, 12, 28, 12 and 24 bytes; its field at +48
    // is the offset of the bitmap header. In the WMF, 22 bytes of placeable header and 18 of plain
    // header put the first record at 40. Adding or resizing a record there moves these places.
    const std::vector<Case> cases{
        {"bmp magic", Patched(SampleBmp(), [](TBytes& b) { b.Data[0] = 'X'; }), Refusal<TBitmap>,
         "Bitmap image is not valid: not a bitmap file"},
        {"bmp huge",
         Patched(SampleBmp(),
                 [](TBytes& b) {
                     // Either side alone fits an int, but 100000 x 100000 is ten thousand million
                     // pixels, more than 32 bits can count.
                     b.PutU32(18, 100000);
                     b.PutU32(22, 100000);
                 }),
         Refusal<TBitmap>, "Bitmap image is not valid: size too large"},
        {"bmp negative width", Patched(SampleBmp(), [](TBytes& b) { b.PutU32(18, 0xFFFFFFF0u); }), Refusal<TBitmap>,
         "Bitmap image is not valid: size out of range"},
        {"bmp bit count", Patched(SampleBmp(), [](TBytes& b) { b.Data[28] = 7; }), Refusal<TBitmap>,
         "Bitmap image is not valid: unsupported bit count"},
        {"bmp palette", Patched(SampleBmp(), [](TBytes& b) { b.PutU32(46, 100000); }), Refusal<TBitmap>,
         "Bitmap image is not valid: too many palette colours"},
        {"bmp pixel offset", Patched(SampleBmp(), [](TBytes& b) { b.PutU32(10, 0x7FFFFFFF); }), Refusal<TBitmap>,
         "Bitmap image is not valid: pixel data lies outside the file"},
        {"ico type", Patched(SampleIcon(), [](TBytes& b) { b.Data[2] = 9; }), Refusal<TIcon>,
         "Icon image is not valid: not an icon file"},
        {"ico count", Patched(SampleIcon(), [](TBytes& b) { b.Data[4] = 200; }), Refusal<TIcon>,
         "Icon image is not valid: the directory is truncated"},
        {"ico offset", Patched(SampleIcon(), [](TBytes& b) { b.PutU32(18, 0xFFFFFFF0u); }), Refusal<TIcon>,
         "Icon image is not valid: an image lies outside the file"},
        {"ico image size", Patched(SampleIcon(), [](TBytes& b) { b.PutU32(22 + 4, 5000); }), Refusal<TIcon>,
         "Icon image is not valid: image size out of range"},
        {"ico png size",
         Patched(SampleIcon(),
                 [](TBytes& b) {
                     // The PNG signature, the IHDR chunk's length and name, then width and height,
                     // high byte first: 0, 1, 0, 0 is 65536.
                     const uint8_t png[] = {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13,
                                            'I',  'H', 'D', 'R', 0,  1,  0,  0,  0, 1, 0, 0};  // 65536 x 65536
                     // Covers the start of the bitmap header at 22. The directory entry still says
                     // 16 x 16, so the refusal has to come from the size inside the image.
                     std::copy(std::begin(png), std::end(png), b.Data.begin() + 22);
                 }),
         Refusal<TIcon>, "Icon image is not valid: image size out of range"},
        {"emf signature", Patched(SampleEmf(), [](TBytes& b) { b.PutU32(40, 0); }), Refusal<TMetafile>,
         "Enhanced metafile is not valid: not an enhanced metafile"},
        {"emf record size", Patched(SampleEmf(), [](TBytes& b) { b.PutU32(88 + 4, 0); }), Refusal<TMetafile>,
         "Enhanced metafile is not valid: record size out of range"},
        {"emf huge record", Patched(SampleEmf(), [](TBytes& b) { b.PutU32(88 + 4, 0xFFFFFFF0u); }), Refusal<TMetafile>,
         "Enhanced metafile is not valid: record size out of range"},
        {"emf object index", Patched(SampleEmf(), [](TBytes& b) { b.PutU32(88 + 8, 7); }), Refusal<TMetafile>,
         "Enhanced metafile is not valid: object index out of range"},
        {"emf huge frame",
         Patched(SampleEmf(),
                 [](TBytes& b) {
                     // Right and bottom of the frame, in hundredths of a millimetre. At 960 pixels
                     // per 254 mm they give about 81 million pixels a side: still an int, but too
                     // large a picture.
                     b.PutU32(32, 0x7FFFFFFF);
                     b.PutU32(36, 0x7FFFFFFF);
                 }),
         Refusal<TMetafile>, "Enhanced metafile is not valid: picture size too large"},
        {"emf frame beyond the int range",
         Patched(SampleEmf(),
                 [](TBytes& b) {
                     // A huge right edge with a reference device of 0x7FFFFFFF pixels over 1 mm
                     // gives about 4.6e16 pixels, which no longer fits an int and has a message of
                     // its own.
                     b.PutU32(32, 0x7FFFFFFF);
                     b.PutU32(72, 0x7FFFFFFF);
                     b.PutU32(80, 1);
                 }),
         Refusal<TMetafile>, "Enhanced metafile is not valid: picture frame out of range"},
        {"emf bitmap", Patched(SampleEmf(), [](TBytes& b) { b.PutU32(188 + 48, 0xFFFF0000u); }), Refusal<TMetafile>,
         "Enhanced metafile is not valid: the data is truncated"},
        {"wmf key", Patched(SampleWmf(), [](TBytes& b) { b.Data[0] = 0; }), Refusal<TMetafile>,
         "Metafile is not valid: unknown header"},
        {"bare wmf drawing nothing",
         Patched(SampleWmf(TWmfSample::BareWithoutWindow),
                 [](TBytes& b) {
                     // Keeps the 18-byte header and adds an end record of 3 words, so neither a
                     // window nor a shape is there to give a size.
                     b.Data.resize(18);
                     b.U32(3);
                     b.U16(0);
                 }),
         Refusal<TMetafile>, "Metafile is not valid: no picture size"},
        {"wmf units", Patched(SampleWmf(), [](TBytes& b) { b.Data[14] = b.Data[15] = 0; }), Refusal<TMetafile>,
         "Metafile is not valid: zero units per inch"},
        {"wmf record size", Patched(SampleWmf(), [](TBytes& b) { b.PutU32(40, 0x40000000u); }), Refusal<TMetafile>,
         "Metafile is not valid: record size out of range"},
        {"wmf objects", Patched(SampleWmf(), [](TBytes& b) { b.Data[22 + 10] = 1; }), Refusal<TMetafile>,
         "Metafile is not valid: more objects than the header declares"},
    };
    // Comparing the whole message shows which check refused the file, not merely that one did.
    for (const Case& c : cases) EXPECT_EQ(c.Load(c.Bytes), c.Message) << c.Name;
}

}  // namespace
