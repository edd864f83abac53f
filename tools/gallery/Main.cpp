// Shows one of everything that the engine draws, in a real window: for judging by eye what no test can.

#include "engine/assets/Assets.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Log.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tween.h"
#include "engine/platform/Application.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PieGraph.h"
#include "support/TempFolder.h"

namespace {

using namespace engine;

// Describe binds the four references by name. OnCreate goes straight through Takings and Upgrade,
// so they must be set before it runs.
class Gallery : public Component {
public:
    void Describe(Fields& fields) override { BIND(fields, Progress, Takings, Upgrade, Stars); }

private:
    void OnCreate() override
    {
        TweenFill(Progress, 1, 6).Ease(Ease::Linear).Loops(Tween::kForever);
        // The shares add up to 100, and the last name needs glyphs beyond the Latin ones.
        Takings->AddSlice(45, "Bakery");
        Takings->AddSlice(30, "Tea house");
        Takings->AddSlice(25, "花店");
        Listen(Upgrade->Clicked, [this] {
            // The punch still running is finished first; otherwise a quick second click would
            // start from a scale in mid-swing.
            CompleteTweens(Upgrade);
            TweenPunchScale(Upgrade, 0.2f, 0.5f);
            Stars->Play();
        });
    }

    Ref<Image> Progress;
    Ref<PieGraph> Takings;
    Ref<Button> Upgrade;
    Ref<ParticleSystem> Stars;
};

REGISTER_COMPONENT(Gallery);

void Open()
{
    int number = 0;
    // Numbers start at 1, so kit/research is icon 1 and kit/diamond is icon 4. All are set before
    // the template that may show them is instantiated.
    for (const char* icon : {"kit/research", "kit/experience", "kit/gold", "kit/diamond"})
        TextLayout::SetIcon(++number, Assets::Resolve<Sprite>(icon));
    Instantiate(Assets::Resolve<const Template>("gallery"));
}

} // namespace

int main()
{
    try {
        // Declared ahead of the application, so that the folder outlasts the whole run.
        const TempFolder data;
        Folders::SetData(data.Path());
        Application("Gallery").Run(Open);
        // Run can return normally although the engine caught errors on the way, so their count
        // decides the exit code.
        return Log::CaughtCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        Log::Report(error.what());
        return EXIT_FAILURE;
    }
}
