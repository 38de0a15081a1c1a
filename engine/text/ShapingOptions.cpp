/*
 * Holds one process-wide flag, false until set, which paragraphs following the interface consult.
 */
#include "engine/text/ShapingOptions.h"

namespace engine {

namespace {
bool interfaceRightToLeft = false;
}

void SetInterfaceRightToLeft(bool rightToLeft) {
    interfaceRightToLeft = rightToLeft;
}

bool InterfaceRightToLeft() {
    return interfaceRightToLeft;
}

}  // namespace engine
