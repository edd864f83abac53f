/*
 * Hands out the two values that the build passes in as macros.
 */
#include "engine/platform/BuildSettings.h"

namespace engine::BuildSettings {

std::string Version()
{
    return ACORN_VERSION;
}

uint8_t KeyByte()
{
    return ACORN_KEY_BYTE;
}

} // namespace engine::BuildSettings
