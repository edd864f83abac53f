#pragma once

#include "foundation/ui/UIBase.h"

namespace engine {
class Image;
class Text;
struct SceneLoad;
} // namespace engine

namespace Pelcro {

// The name of the scene that the loading screen loads.
struct PassSceneName {
    static inline std::string SceneName;
};

struct Panel_StartData {};

// The loading screen: the logo, and a percentage that climbs while the game scene loads behind it.
class Panel_Start : public PanelWith<Panel_StartData> {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow() override;
    void OnUpdate() override;

    Routine loadScene(float seconds);
    Routine AddScene(float seconds);

    Ref<SceneObject> m_Icon_en, m_Icon_cn;
    Ref<Text> Percentage_Text;
    Ref<Image> Percentage_Img;

    std::shared_ptr<SceneLoad> op;
    int persents = 1;
    bool isLoad = false;
};

// Opens the loading screen from any scene that holds it.
class StartUp : public Component {
    void OnStart() override;
};

} // namespace Pelcro
