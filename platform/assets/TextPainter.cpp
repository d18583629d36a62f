/*
 * Keeps the installed painter as a bare pointer that this code never deletes.
 */
#include "platform/assets/TextPainter.h"

namespace engine {

namespace {
TextPainter* current = nullptr;
}

TextPainter* TextPainter::Current() {
    return current;
}

void TextPainter::SetCurrent(TextPainter* painter) {
    current = painter;
}

} // namespace engine
