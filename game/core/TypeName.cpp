/*
 * Demangles a runtime type name and keeps what follows its last "::".
 */
#include "game/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

std::string UnqualifiedTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler mallocs its result, so std::free must release it.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    size_t lastScope = name.rfind("::");
    // For "game::Pause", lastScope is 4, so the copy starts at 6: "Pause".
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

}  // namespace game
