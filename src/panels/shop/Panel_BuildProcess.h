#pragma once

#include "foundation/ui/UIBase.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Pelcro {

class PlotPreview;

struct Panel_BuildProcessData {
    int m_ShopId = 0;
};

// Shows what a plot will hold, and how many of the smiles that it needs it has collected.
class Panel_BuildProcess : public PanelWith<Panel_BuildProcessData> {
public:
    // Gives the plot all its smiles at once.
    void Unlock();

    void Describe(Fields& fields) override;

private:
    void OnShow() override;
    void OnHide() override;

    Ref<PlotPreview> m_Preview;
    Ref<Text> Process_Text;
    Ref<Image> Process_Img;
    Subscriptions disposables;
};

} // namespace Pelcro
