#pragma once

#include <string>
#include <typeinfo>

/// The class's name as written in the code, without its namespace.
std::string TypeName(const std::type_info& type);
