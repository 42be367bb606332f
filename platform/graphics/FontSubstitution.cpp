/*
 * Looks up Windows face names, ignoring letter case, in a small table of substitute families, and
 * registers that lookup as the window system's hook.
 */
#include "graphics/FontSubstitution.h"

#include <array>
#include <utility>

#include "core/TextCase.h"
#include "windowing/GdiObjects.h"

namespace {
constexpr std::array<std::pair<const char*, const char*>, 7> kSubstitutes{{
    {"宋体", "WenQuanYi Zen Hei"},
    {"新宋体", "WenQuanYi Zen Hei"},
    {"SimSun", "WenQuanYi Zen Hei"},
    {"MS Sans Serif", "DejaVu Sans"},
    {"MS Shell Dlg", "DejaVu Sans"},
    {"MS Serif", "DejaVu Serif"},
    {"Courier", "DejaVu Sans Mono"},
}};
}  // namespace

std::string SubstituteFontName(const std::string& faceName) {
    for (const auto& [name, family] : kSubstitutes)
        if (SameText(faceName, name)) return family;
    return faceName;
}

void InstallFontSubstitution() {
    // The initialiser of a local static runs once, even with several threads arriving together, so
    // later fonts do not set the hook again.
    static const bool installed = [] {
        SetFontSubstitution(&SubstituteFontName);
        return true;
    }();
    (void)installed;
}
