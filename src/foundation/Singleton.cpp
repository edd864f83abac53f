/*
 * Makes readable, dotted type names, which the singleton templates give to the objects they
 * create.
 */
#include "foundation/Singleton.h"

#include "engine/core/Strings.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Pelcro::Singletons {

std::string FullName(const std::type_info& type)
{
    // The demangler allocates with malloc, so free must release it. If it gives null, the raw name
    // is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return ReplaceAll(name ? name.get() : type.name(), "::", ".");
}

std::string SimpleName(const std::type_info& type)
{
    return Split(FullName(type), '.').back();
}

} // namespace Pelcro::Singletons
