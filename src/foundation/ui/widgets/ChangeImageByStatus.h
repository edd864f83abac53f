#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// Shows one of two pictures on its object's image.
class ChangeImageByStatus : public Component {
public:
    Observable<bool> m_IsOn;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    SpritePtr m_ImageOff;
    SpritePtr m_ImageOn;
};

} // namespace Pelcro
