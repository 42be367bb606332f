#pragma once
// Helpers of tests that run once per device pixel ratio (RatioMain.cpp takes it from
// "--ratio=R" into QT_SCALE_FACTOR).
#include <cmath>
#include <cstdlib>
#include <string>

// The ratio as given ("1.5"), and as a number.
inline std::string RatioText() {
    const char* ratio = std::getenv("QT_SCALE_FACTOR");
    return ratio ? ratio : "1";
}
inline double Ratio() { return std::atof(RatioText().c_str()); }

// The image pixel where a logical edge lies.
inline int Px(int logical) { return int(std::floor(logical * Ratio() + 0.5)); }

// A screenshot's name at this ratio: the same test runs at every ratio, in parallel, and each
// reads back the picture it saved itself.
inline std::string AtRatio(const std::string& name) { return name + "-" + RatioText(); }
