/*
 * Checks DecodeXpm from two sides: well-formed pictures must come out pixel for pixel as Qt's own
 * XPM reader sees them, and malformed text must raise EInvalidGraphic. The well-formed input is
 * both literal text and pictures read from Qt resources, and all of it goes through one comparison
 * helper that also checks the reported bit depth and monochrome flag.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <string>

#include "graphics/GraphicErrors.h"
#include "graphics/XpmFormat.h"

namespace {

// The span only views the characters of `text`, so the string must outlive every use of the
// result.
std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Decodes `text` and checks every pixel against Qt's own XPM reader, transparent as white.
void ExpectDecodedAsQtReads(const std::string& text, int bitCount, const std::string& what) {
    const TDecodedBmp decoded = DecodeXpm(Bytes(text));
    const QImage reference = QImage::fromData(reinterpret_cast<const uchar*>(text.data()), int(text.size()), "XPM")
                                 .convertToFormat(QImage::Format_ARGB32);
    // ASSERT in this void helper leaves only the helper, so the caller's loop still goes on to its
    // next picture.
    ASSERT_FALSE(reference.isNull()) << what;
    // Both sizes must match before the loop below, which indexes the decoded pixels by the
    // reference's coordinates.
    ASSERT_EQ(decoded.Pixels.Width, reference.width()) << what;
    ASSERT_EQ(decoded.Pixels.Height, reference.height()) << what;
    int differing = 0;
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x) {
            const QRgb pixel = reference.pixel(x, y);
            // Adds 1 for each mismatch, so a bad picture gives one failure with a total. Alpha 0
            // is expected as 0xFFFFFFFF; other pixels are forced opaque, so red is 0xFFFF0000.
            differing += decoded.Pixels.At(x, y) != (qAlpha(pixel) == 0 ? 0xFFFFFFFFu : pixel | 0xFF000000u);
        }
    EXPECT_EQ(differing, 0) << what;
    EXPECT_EQ(decoded.BitCount, bitCount) << what;
    EXPECT_EQ(decoded.Monochrome, bitCount == 1) << what;
}

// Returns an empty string when the resource cannot be opened, which the caller must check for.
std::string ProgramResource(const char* path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

TEST(XpmFormat, DecodesAsQtsReaderDoes) {
    // In the first case "3 2 3 2 1 1" means 3 wide, 2 high, 3 colours, 2 characters per pixel and
    // hot spot (1,1), so the row "aaabb." splits into aa, ab and b. The last case declares red
    // without drawing it and still expects 1 bit.
    const struct {
        const char* what;
        std::string text;
        int bitCount;
    } cases[] = {
        {"two characters per pixel, comments between the strings and a hot spot",
         "/* XPM */\nstatic char *two[] = {\n/* size */ \"3 2 3 2 1 1\",\n\"aa c #FF0000\", /* red */\n"
         "\"ab c #00f\",\n\"b. c #123456789ABC\",\n\"aaabb.\",\n/* last */\"b.abaa\"};\n",
         4},
        {"colours by name, a transparent one and several keys",
         "/* XPM */\nstatic const char* keys[] = {\"4 1 4 1\", \"x s sym c red\", \"y m black\","
         "\"z c none m white\", \"w c black g white\", \"xyzw\"};",
         4},
        {"black and white only, with an unused colour",
         "/* XPM */\nstatic const char* mono[] = {\"2 2 3 1\", \". c #FFFFFF\", \"# c #000000\", \"r c #FF0000\","
         "\"#.\", \".#\"};",
         1},
    };
    for (const auto& c : cases) ExpectDecodedAsQtReads(c.text, c.bitCount, c.what);
    // The program's own pictures: the cursor strip and the demo's image.
    for (const char* path : {":/program/CRBITMAP.xpm", ":/program/Image1.xpm"}) {
        const std::string text = ProgramResource(path);
        ASSERT_FALSE(text.empty()) << path;
        ExpectDecodedAsQtReads(text, std::string(path).find("CRBITMAP") != std::string::npos ? 1 : 4, path);
    }
}

TEST(XpmFormat, RejectsMalformedText) {
    const std::string header = "/* XPM */\nstatic const char* x[] = {";
    // Apart from the first, which lacks the signature, the cases share the valid opening, so the
    // named defect is what has to be rejected.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"no signature", "static const char* x[] = {\"1 1 1 1\", \"a c #FF0000\", \"a\"};"},
        {"too few rows", header + "\"2 2 1 1\", \"a c #FF0000\", \"aa\"};"},
        {"a short row", header + "\"2 1 1 1\", \"a c #FF0000\", \"a\"};"},
        {"an unknown pixel code", header + "\"1 1 1 1\", \"a c #FF0000\", \"b\"};"},
        {"an unknown colour", header + "\"1 1 1 1\", \"a c nosuchcolour\", \"a\"};"},
        {"a colour without a key", header + "\"1 1 1 1\", \"a #FF0000\", \"a\"};"},
        {"a short header", header + "\"1 1 1\", \"a c #FF0000\", \"a\"};"},
        {"a header that is not numbers", header + "\"1 one 1 1\", \"a c #FF0000\", \"a\"};"},
        {"no width", header + "\"0 1 1 1\", \"a c #FF0000\", \"\"};"},
        {"an unterminated string", header + "\"1 1 1 1\", \"a c #FF0000\", \"a};"},
        {"an unterminated comment", header + "\"1 1 1 1\", /* \"a c #FF0000\", \"a\"};"},
        {"more colours than strings", header + "\"1 1 100000000 1\", \"a c #FF0000\", \"a\"};"},
    };
    // An exception of an unrelated type fails too, so the count of 100000000 colours must be
    // refused as a bad picture, not end in a failed allocation.
    for (const auto& c : cases) EXPECT_THROW(DecodeXpm(Bytes(c.text)), EInvalidGraphic) << c.what;
}

}  // namespace
