/*
 * Cuts the content into pieces and appends one to the label whenever the interval has passed,
 * until none are left. Play cuts again, so content changed since the start is picked up.
 */
#include "foundation/effects/TextTyper.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace Pelcro {
namespace {

bool ContinuesCharacter(char byte)
{
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx; splitting there would
    // break the character.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

REGISTER_COMPONENT(TextTyper);

void TextTyper::Describe(Fields& fields)
{
    BIND(fields, m_SpliteMethod, m_Content, m_DeltaTime, m_AutoPlay);
}

void TextTyper::OnStart()
{
    Cut();
    if (m_AutoPlay)
        Play();
}

void TextTyper::Play()
{
    Cut();
    tempTime = 0;
    index = 0;
    isPlay = true;
}

// A word keeps the blank after it, and the last is given one.
void TextTyper::Cut()
{
    const bool bySpace = m_SpliteMethod == SplitMethod::BySpace;
    contentGroup.clear();
    for (const char byte : bySpace ? m_Content + ' ' : m_Content) {
        // "Hi you" becomes "Hi " and "you "; of two blanks in a row, the second is a piece of its
        // own.
        if (contentGroup.empty() || (bySpace ? contentGroup.back().ends_with(' ') : !ContinuesCharacter(byte)))
            contentGroup.emplace_back();
        contentGroup.back() += byte;
    }
}

void TextTyper::OnUpdate()
{
    isPlay = isPlay && index < contentGroup.size();
    if (!isPlay)
        return;
    tempTime += World::DeltaTime();
    if (tempTime < m_DeltaTime)
        return;
    tempTime = 0;
    Text& label = *Get<Text>();
    label.SetText(label.GetText() + contentGroup[index++]);
}

} // namespace Pelcro
