/*
 * Throws std::out_of_range with the record's name in its message when an empty lookup is used.
 */
#include "data/Found.h"

#include <stdexcept>
#include <string>

namespace Pelcro {

void ThrowNotFound(const char* recordName)
{
    throw std::out_of_range(std::string("a missing ") + recordName + " was used");
}

} // namespace Pelcro
