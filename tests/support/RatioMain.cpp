// The entry point of tests run at a device pixel ratio: "--ratio=R" has Qt's platform scale
// by R, which it reads as the window system starts.
#include <gtest/gtest.h>
#include <cstdlib>
#include <string_view>

int main(int argc, char** argv) {
    constexpr std::string_view option = "--ratio=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with(option)) setenv("QT_SCALE_FACTOR", argv[i] + option.size(), 1);
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
