#pragma once

#include <string>
#include <typeinfo>

namespace game {

// The unqualified name of a type, as written in the code ("EventManager").
std::string UnqualifiedTypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return UnqualifiedTypeName(typeid(T));
}

}  // namespace game
