/*
 * Binds the fields of a town's top object and of its map marker, so that templates can fill them
 * in.
 */
#include "town/MapItem.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "shops/customers/AIMgr.h"
#include "town/DataMgr.h"
#include "tutorial/guides/MapGuide.h"

namespace Pelcro {

REGISTER_COMPONENT(MapItem);
REGISTER_COMPONENT(MapMark);

void MapItem::Describe(Fields& fields)
{
    BIND(fields, m_DataMgr, m_AiMgr, m_MapCanvas, m_MapGuide, m_Boundary);
}

void MapMark::Describe(Fields& fields)
{
    BIND(fields, m_Status, m_MapId);
    // A template may leave these out, so check them before use.
    BIND_OPTIONAL(fields, Locked_Img, Sign_Img, Finished_Img, m_CameraTrans);
}

} // namespace Pelcro
