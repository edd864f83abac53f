#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Text;
} // namespace engine

namespace Pelcro {

// A tooltip that grows by rows until its text fits, and goes away after a while or at a touch on the UI.
class TipsShow : public Component {
public:
    void ShowTxt(std::string text);
    void DownHide();

    // A copy of a row or of a cell, in third place among its siblings.
    SceneObject& HorizonralIntObj(Target row);
    // Widens every row by a copy of its second cell.
    void VerticalIntObj();

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    Routine GrowThenHide();
    void AddMissingRows();

    Ref<SceneObject> sunParent;
    Ref<SceneObject> HorizonralObj;
    Ref<Text> ToolTip;
    bool m_AutoSize = true;
    bool isTipsShow = false;
    std::vector<Ref<SceneObject>> objVert;
};

} // namespace Pelcro
