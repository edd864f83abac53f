#pragma once

#include "foundation/ui/UIBase.h"

namespace engine {
class Animator;
} // namespace engine

namespace Pelcro {

struct Panel_LoadingData {};

// A curtain that closes or opens over the screen, and then hides itself.
class Panel_Loading : public PanelWith<Panel_LoadingData> {
public:
    void Play() { PlayThenHide("Loading"); }
    void PlayBack() { PlayThenHide("Loading_back"); }

    void Describe(Fields& fields) override;

private:
    void OnHide() override;
    void PlayThenHide(std::string_view state);

    Ref<Animator> Bg_Anim;
};

} // namespace Pelcro
