/*
 * Checks a label's font size before storing it, so a rejected size leaves the old one.
 */
#include "platform/ui/Text.h"

#include <stdexcept>

namespace engine {

void Text::SetFontSize(int size) {
    if (size < 1) throw std::invalid_argument("a font size must be at least 1, not " + std::to_string(size));
    _fontSize = size;
}

} // namespace engine
