// Each cursor is drawn on a 32 x 32 two-colour grid (black ink on a white outline, the rest
// clear) and made into a cursor from its AND and XOR planes.
#include "controls/CursorShapes.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "windowing/Windows.h"

namespace {
constexpr int kSize = 32;

// Shapes are drawn over one another, so a later one covers what it overlaps and the order of the
// drawing calls matters. Make reads the finished grid without changing it.
class TCursorArt {
public:
    // The values are the characters used in the art strings, which lets Draw cast a character
    // straight to an ink.
    enum TInk : char { Clear = ' ', Black = '#', White = '-' };

    void Set(int x, int y, TInk ink) {
        // Points outside the grid are dropped, so a shape may cross an edge without writing
        // outside FPixels.
        if (x >= 0 && y >= 0 && x < kSize && y < kSize) FPixels[static_cast<size_t>(y)][static_cast<size_t>(x)] = ink;
    }
    // Rows of art with their top-left corner at (x, y); spaces leave what is there.
    void Draw(int x, int y, std::initializer_list<std::string_view> rows) {
        for (std::string_view row : rows) {
            for (size_t i = 0; i < row.size(); ++i)
                if (row[i] != Clear) Set(x + static_cast<int>(i), y, static_cast<TInk>(row[i]));
            ++y;
        }
    }
    void Arrow() {
        Draw(0, 0,
             {"#", "##", "#-#", "#--#", "#---#", "#----#", "#-----#", "#------#", "#-------#", "#--------#",
              "#-----#####", "#--#--#", "#-# #--#", "##  #--#", "#    #--#", "     #--#", "      ##"});
    }
    // A white box with a black frame, its top-left corner at (x, y).
    void Box(int x, int y, int width, int height, bool dotted) {
        for (int j = 0; j < height; ++j)
            for (int i = 0; i < width; ++i) {
                const bool edge = i == 0 || j == 0 || i == width - 1 || j == height - 1;
                // The inside is always white and covers what was there. In a dotted frame the
                // pixels with an odd i + j turn white, so the top row runs black, white, black.
                Set(x + i, y + j, edge && (!dotted || (i + j) % 2 == 0) ? Black : White);
            }
    }
    HCURSOR Make(int hotX, int hotY) const {
        constexpr size_t kRowBytes = kSize / 8;
        std::array<BYTE, kRowBytes * kSize> andPlane{}, xorPlane{};
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const char ink = FPixels[static_cast<size_t>(y)][static_cast<size_t>(x)];
                // Eight pixels share a byte, the leftmost in the high bit: x = 10, y = 2 lands in
                // byte 2 * 4 + 1 = 9 under the mask 0x80 >> 2 = 0x20.
                const size_t at = static_cast<size_t>(y) * kRowBytes + static_cast<size_t>(x / 8);
                const auto bit = static_cast<BYTE>(0x80 >> (x % 8));
                // The screen is combined with the AND plane first and the XOR plane second: 1 and
                // 0 keep the screen, 0 and 0 give black, 0 and 1 give white. Black ink therefore
                // sets neither bit.
                if (ink == Clear) andPlane[at] |= bit;
                if (ink == White) xorPlane[at] |= bit;
            }
        return CreateCursor(nullptr, hotX, hotY, kSize, kSize, andPlane.data(), xorPlane.data());
    }

private:
    // Filled with the Clear character because a grid of zero bytes would match neither test in
    // Make and come out solid black.
    std::array<std::array<char, kSize>, kSize> FPixels = [] {
        std::array<std::array<char, kSize>, kSize> clear{};
        for (auto& row : clear) row.fill(Clear);
        return clear;
    }();
};

// Two bars along the split with arrows pointing away from them across it; turned a quarter
// (rows become columns) for the row splitter.
TCursorArt Splitter(bool turned) {
    static constexpr std::array<std::string_view, 13> kRows = {
        "      -- --      ", "      -#-#-      ", "      -#-#-      ", "    - -#-#- -    ", "   -# -#-#- #-   ",
        "  -##--#-#--##-  ", " -#############- ", "  -##--#-#--##-  ", "   -# -#-#- #-   ", "    - -#-#- -    ",
        "      -#-#-      ", "      -#-#-      ", "      -- --      "};
    TCursorArt art;
    for (size_t y = 0; y < kRows.size(); ++y)
        for (size_t x = 0; x < kRows[y].size(); ++x) {
            const auto ink = static_cast<TCursorArt::TInk>(kRows[y][x]);
            // The 17 x 13 art has its middle at column 8, row 6; adding 7 and 9 puts it at (15,
            // 15), the hot spot both splitters use. Swapping the coordinates for the turned shape
            // leaves that point where it is.
            const int col = static_cast<int>(x) + 7, row = static_cast<int>(y) + 9;
            if (ink != TCursorArt::Clear) turned ? art.Set(row, col, ink) : art.Set(col, row, ink);
        }
    return art;
}
}  // namespace

HCURSOR CreateOwnCursor(TCursor cursor) {
    TCursorArt art;
    switch (cursor) {
        case crDrag:
            art.Arrow();
            art.Box(10, 18, 11, 9, true);
            return art.Make(0, 0);
        case crMultiDrag:
            art.Arrow();
            art.Box(13, 16, 11, 9, true);
            // Drawn second so that it covers the lower left part of the first box and looks like
            // an item lying in front of it.
            art.Box(10, 19, 11, 9, true);
            return art.Make(0, 0);
        case crNoDrop:
            art.Arrow();
            for (int y = -7; y <= 7; ++y)
                for (int x = -7; x <= 7; ++x) {
                    // Squared distances avoid a root: the ring spans radius 5 to 7, and the slash
                    // is a band three pixels wide rising from lower left to upper right. Offset
                    // (3, -2) has r2 = 13 and sum 1, so it is black; (3, 0) has sum 3 and is
                    // white; (7, 7) has r2 = 98 and is left alone.
                    const int r2 = x * x + y * y;
                    const bool ring = r2 >= 25 && r2 <= 49;
                    const bool slash = r2 < 36 && std::abs(x + y) <= 1;
                    if (r2 <= 64) art.Set(18 + x, 22 + y, ring || slash ? TCursorArt::Black : TCursorArt::White);
                }
            return art.Make(0, 0);
        case crSQLWait:
            art.Arrow();
            art.Draw(12, 14,
                     {"-----------", "-#########-", " -#-----#- ", "  -#---#-  ", "   -#-#-   ", "    -#-    ",
                      "   -#-#-   ", "  -#-#-#-  ", " -#-#-#-#- ", "-#########-", "-----------"});
            return art.Make(0, 0);
        case crHSplit: return Splitter(false).Make(15, 15);
        case crVSplit: return Splitter(true).Make(15, 15);
        default: return nullptr;
    }
}
