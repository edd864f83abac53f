/*
 * Registers two components, of which only the one with a height binds a field.
 */
#include "foundation/ui/widgets/NotchScreenSetting.h"

#include "engine/scene/Fields.h"

namespace Pelcro {

REGISTER_COMPONENT(NotchScreenSetting);
REGISTER_COMPONENT(UI_DataClass);

void NotchScreenSetting::Describe(Fields& fields)
{
    BIND(fields, Hight);
}

} // namespace Pelcro
