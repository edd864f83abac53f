#pragma once

#include "town/IPick.h"

namespace Pelcro {

// The town hall. It opens the research panel, and carries the research bar.
class Goverment : public IPick {
public:
    void Init() {}
    void OnPick() override;
    Ref<SceneObject> GuidePos() const { return m_GuidePos; }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Ref<SceneObject> ScienceBar_Obj, ScienceBar_pos, m_GuidePos;
};

} // namespace Pelcro
