#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Pelcro {

enum class ComicType { Skeleton, Image };

// A caption of a page, and the seconds into the page at which it fades in.
struct TextShowTiming {
    Ref<Text> m_Text;
    float m_Timing = 0;
};

// One page of a comic. Its own object carries the picture or the figure, and each <caption text="…" time="…"/> in its
// template names a label and its moment.
class ComicItem : public Component {
public:
    void Init(int eventId, int index);
    // A page plays once; after that it stays as it ended.
    void Play();
    // A page's picture fills the screen and takes long to decode, so the next is decoded while this one shows.
    void DecodeAhead() const;

    void Describe(Fields& fields) override;

private:
    void OnDestroy() override;
    void SetCaptions(std::string_view keys);
    std::string CartoonName() const;

    ComicType m_ComicType = ComicType::Image;
    int m_ComicIndex = -1;
    Ref<Button> m_NextBtn, m_PreBtn;
    std::vector<TextShowTiming> m_TextShowTiming;
    float m_ButtonShowTiming = 0;
    bool m_Played = false;
};

} // namespace Pelcro
