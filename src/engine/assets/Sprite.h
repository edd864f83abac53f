#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Bitmap.h"

#include <future>

namespace engine {

// A picture. It stays compressed until it is first drawn, so that loading a whole bundle costs little.
class Sprite {
public:
    static constexpr std::string_view kExtension = ".png";
    static constexpr std::string_view kSidecarExtension = ".sprite";
    static constexpr float kPixelsPerUnit = 100;

    // The margins that a nine-slice keeps unstretched, in logical pixels.
    struct Margins {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    static std::shared_ptr<Sprite> FromFile(AssetFile file);
    // For pictures made by code. One real pixel is one logical pixel.
    static std::shared_ptr<Sprite> FromBitmap(Bitmap bitmap, std::string name = {}, Margins border = {0, 0, 0, 0});

    const std::string& Name() const { return m_Name; }

    // Its size in logical pixels, and how many real pixels make one.
    glm::vec2 Size() const { return m_Size; }
    float Density() const { return m_Density; }
    // The point that sits on the object's position, from (0, 0) at the bottom left to (1, 1).
    glm::vec2 Pivot() const { return m_Pivot; }
    const Margins& Border() const { return m_Border; }
    bool HasBorder() const { return m_Border.left + m_Border.top + m_Border.right + m_Border.bottom > 0; }

    // Decodes afresh on each call, unless it takes what was decoded ahead, and throws if the picture is damaged.
    Bitmap Decode() const;

    // A large picture that is sure to be drawn soon can be decoded on a worker thread meanwhile. The next Decode takes
    // the result, or waits for it; FinishDecoding waits at a moment of our choosing, so that the first drawing costs
    // nothing. The worker reads only the compressed picture, which never changes. A picture that has been decoded
    // already is not decoded ahead, since its texture lives as long as it does and nothing would take the result.
    void DecodeAhead() const;
    void FinishDecoding() const;

private:
    std::string m_Name;
    glm::vec2 m_Size{};
    float m_Density = 1;
    glm::vec2 m_Pivot{0.5f, 0.5f};
    Margins m_Border;
    std::string m_Png;
    Bitmap m_Bitmap;
    // Holds the worker's result until a Decode takes it, and makes the sprite's end wait for the worker.
    mutable std::future<Bitmap> m_Ahead;
    mutable bool m_WasDecoded = false;
};

using SpritePtr = std::shared_ptr<Sprite>;

// Reads a template's "bundle/name". An empty text is no sprite.
void ParseValue(std::string_view text, SpritePtr& value);

} // namespace engine
