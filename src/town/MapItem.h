#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Canvas;
class Image;
} // namespace engine

namespace Pelcro {

class AIMgr;
class DataMgr;
class MapGuide;

// The top of a town's template. GameMgr hands out its parts.
class MapItem : public Component {
public:
    Ref<DataMgr> m_DataMgr;
    Ref<AIMgr> m_AiMgr;
    Ref<Canvas> m_MapCanvas;
    Ref<MapGuide> m_MapGuide;
    // What the camera may show of it.
    Rect m_Boundary;

    void Describe(Fields& fields) override;
};

// Marks where a town lies on a map, for templates that show one.
class MapMark : public Component {
public:
    Ref<Image> Locked_Img, Sign_Img, Finished_Img;
    Ref<SceneObject> m_CameraTrans;
    Observable<int> m_Status{0};
    int m_MapId = 0;

    void Describe(Fields& fields) override;
};

} // namespace Pelcro
