// Shortcut letters of captions, matched as the caption drawing underlines them.
#include <cctype>

#include "controls/Controls.h"

bool IsAccel(WPARAM key, const std::string& caption) {
    // "&&" is a plain ampersand; of several "&x" the last is the one drawn underlined.
    int letter = -1;
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        ++i;
        if (caption[i] != '&') letter = static_cast<unsigned char>(caption[i]);
    }
    return letter >= 0 && key <= 0x7F && letter <= 0x7F && std::toupper(letter) == std::toupper(static_cast<int>(key));
}
