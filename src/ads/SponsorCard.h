#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

// What the local ad networks show for a video: a poster of one of the town's own shops, for a few seconds.
// It covers the whole screen but is no panel, so it neither holds up popups nor is hidden with them.
class SponsorCard : public Component {
public:
    using Closed = std::function<void(bool watched)>;

    static void Present(Closed closed);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowNextSponsor();
    void Close(bool watched);

    std::vector<Ref<SceneObject>> Towns; // By town id, each holding its sponsors' posters.
    Ref<Image> Countdown_Img;
    Ref<Text> Countdown_Text;
    Ref<Button> Close_Btn;

    Closed m_Closed;
    double m_EndTime = 0;
    static inline int m_TimesShown = 0;
};

} // namespace Pelcro
