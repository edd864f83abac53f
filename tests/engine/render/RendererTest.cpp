/*
 * Draws small scenes into an offscreen window and compares single pixels of the captured picture
 * with expected colours. SetUp names the drivers in the environment and adds a camera with a white
 * background; a test then fills the world, calls Capture and reads the result through At. The
 * environment must be set before Capture asks for the window. World sprites stand around the
 * middle of the screen, at (360, 640), with 100 pixels to the unit. The choice between OpenGL and
 * software is also tested by itself, on renderer names.
 */
#include "engine/render/Renderer.h"

#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/backend/SdlBackend.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "support/Errors.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// The channels stand in the order blue, green, red, alpha, so red has its 255 in third place.
constexpr Pixel kRed{0, 0, 255, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{255, 0, 0, 255};
constexpr Pixel kPaper{255, 255, 255, 255};

// Lets a test draw with a lambda. It must be set before the frame is drawn, since calling an empty
// std::function throws.
struct Sketch : Drawable {
    void Draw(Painter& painter) override { draw(painter); }
    std::function<void(Painter&)> draw;
};

struct Faulty : Graphic {
    void Draw(Painter&) override { throw std::runtime_error("faulty"); }
};
// Registered so that a template can create it by its tag, <Faulty>.
REGISTER_COMPONENT(Faulty);

struct DriverNames {
    const char* video;
    // The renderer asked for, if any.
    const char* render;
};

// Runs with the drivers that the game prefers, with the software one, which takes other paths, and with OpenGL asked
// for by name, which the game prefers only on a graphics card.
class Drawing : public testing::TestWithParam<DriverNames> {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", GetParam().video, 1);
        // The environment outlives a test, so a renderer named for an earlier one has to be
        // cleared when none is asked for.
        if (GetParam().render)
            setenv("SDL_RENDER_DRIVER", GetParam().render, 1);
        else
            unsetenv("SDL_RENDER_DRIVER");
        // This background is the kPaper that tests expect wherever nothing is drawn.
        Instantiate(Template(R"(<Camera background="#ffffff"/>)", "camera"));
    }

    // Places a sprite at the world's origin. The object stays in the world, so the reference can
    // be used to move, scale or hide it before Capture.
    static SpriteRenderer& Show(Bitmap bitmap, SortingLayer layer = SortingLayer::Town, int order = 0)
    {
        auto& shown = World::Create("Sprite").Add<SpriteRenderer>();
        shown.SetSprite(Sprite::FromBitmap(std::move(bitmap)));
        shown.SetLayer(layer);
        shown.SetOrder(order);
        return shown;
    }

    // Draws on the screen's own layer, where positions are pixels counted from the bottom left and
    // the camera has no say.
    static void OnScreen(std::function<void(Painter&)> draw)
    {
        auto& sketch = World::Create("Sketch").Add<Sketch>();
        sketch.SetLayer(SortingLayer::Screen);
        sketch.draw = std::move(draw);
    }

    // Keeps the frame as it is now; a later change to the scene shows in At only after another
    // Capture.
    void Capture() { m_Picture = m_Application.OpenWindow(Window::Kind::Offscreen).Capture(); }
    // In screen space.
    Pixel At(int x, int y) const { return m_Picture.At(x, m_Picture.height - 1 - y); }

    Application m_Application{"Test"};
    Bitmap m_Picture;
};

std::string NameOf(const testing::TestParamInfo<DriverNames>& info)
{
    // Picked by index, so these names must stand in the order of the values given to
    // INSTANTIATE_TEST_SUITE_P.
    return std::array{"Preferred", "Software", "OpenGL"}[info.index];
}

// GoogleTest finds this by the namespace of its argument, so it must stay in the same one as
// DriverNames.
void PrintTo(const DriverNames& drivers, std::ostream* out)
{
    *out << drivers.video << (drivers.render ? std::string(" with ") + drivers.render : "");
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Drivers, Drawing,
                         testing::Values(DriverNames{"offscreen,dummy", nullptr}, DriverNames{"dummy", nullptr},
                                         DriverNames{"offscreen", "opengl"}),
                         NameOf);

TEST(RendererChoice, OpenGLOnTheProcessorGivesWayToOurSoftwareUnlessARendererIsNamed)
{
    // An empty name counts as none, while a named renderer is kept even on the processor. The word
    // LLVM alone must not decide, for a graphics card's driver can mention it too.
    const struct {
        const char* named;
        std::string_view openGl;
        bool software;
    } cases[] = {
        {nullptr, "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"", "softpipe", true},
        {nullptr, "Mesa X11 swrast", true},
        {nullptr, "Software Rasterizer", true},
        {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", false},
        {"software", "", false},
        {nullptr, "AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {nullptr, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        // The renderer draws without OpenGL.
        {nullptr, "", false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(PrefersSoftware(each.named, each.openGl), each.software)
            << each.openGl << ", named " << (each.named ? each.named : "none");
}

// Drawing in software for OpenGL's cost on the processor, we must not leave SDL to show each frame through it.
TEST_P(Drawing, OurOwnSoftwareLeavesOpenGLOnTheProcessorIdle)
{
    if (GetParam().render)
        GTEST_SKIP() << "a renderer that the player names is kept";
    // A frame has to be drawn first, so that a renderer which works through OpenGL has its context
    // by the time we look.
    Capture();
    // None at work, as it should be where we chose software.
    if (!SDL_GL_GetCurrentContext())
        return;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kRendererName = 0x1F01; // GL_RENDERER
    // The function is looked up at run time through SDL, so its signature and constant are spelled
    // out here.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    ASSERT_NE(getString, nullptr);
    const std::string openGl = reinterpret_cast<const char*>(getString(kRendererName));
    EXPECT_FALSE(PrefersSoftware(nullptr, openGl)) << openGl << " is at work";
}

TEST_P(Drawing, SortsByLayerThenOrderAndOnlyTheWorldFollowsTheCamera)
{
    // The black mark stays at x = 260 although the camera moves; carried along with the world it
    // would be at 160.
    OnScreen([](Painter& painter) { painter.FillRect(Rect::Around({260, 640}, {10, 10}), kBlack); });
    Show({40, 40, kRed}, SortingLayer::Town, 5);
    Show({80, 80, kGreen}, SortingLayer::Town, -5);
    // Order counts only within a layer: with 99 this still lies under both Town pictures.
    Show({120, 120, kBlue}, SortingLayer::Ground, 99);
    Show({400, 400, kRed}, SortingLayer::Sky).SetActive(false);
    // One unit to the right moves the world 100 pixels left. The squares are then centred on x =
    // 260 and end at 280, 300 and 320, so the samples at 275, 295, 315 and 335 meet red, green,
    // blue and paper.
    Camera::Main()->Object().SetPosition({1, 0});
    Capture();
    EXPECT_EQ(At(260, 640), Pixel::From(kBlack));
    EXPECT_EQ(At(275, 640), kRed);
    EXPECT_EQ(At(295, 640), kGreen);
    EXPECT_EQ(At(315, 640), kBlue);
    EXPECT_EQ(At(335, 640), kPaper);
}

TEST_P(Drawing, PicturesStandUprightMirrorAndTurn)
{
    // One red quarter makes each turn and mirroring tell itself apart from the others.
    Bitmap topLeftRed(100, 100, kBlue);
    for (int i = 0; i < 50 * 50; ++i)
        topLeftRed.At(i % 50, i / 50) = kRed;
    SceneObject& object = Show(topLeftRed).Object();

    // The offset from the middle of the screen, with y upwards, at which red must be found. Scale
    // comes before the turn, which runs counter-clockwise: mirrored, the quarter's middle (-25,
    // 25) goes to (25, 25), and 45 degrees then bring it to about (0, 35). The last case makes the
    // picture far larger than the screen.
    const struct {
        Vec2 scale;
        float angle;
        Vec2 red;
    } cases[] = {{{1, 1}, 0, {-25, 25}},
                 {{-1, 1}, 0, {25, 25}},
                 {{1, 1}, 90, {-25, -25}},
                 {{-1, 1}, 45, {0, 35}},
                 {{40, 40}, 0, {-300, 600}}};
    for (const auto& each : cases) {
        object.SetScale(each.scale);
        object.SetAngle(each.angle);
        Capture();
        EXPECT_GT(At(360 + int(each.red.x), 640 + int(each.red.y)).r, 240) << each.angle;
        EXPECT_LT(At(360 + int(each.red.x), 640 + int(each.red.y)).b, 15) << each.angle;
        // The point opposite must not be red, or a picture red all over would pass.
        EXPECT_LT(At(360 - int(each.red.x), 640 - int(each.red.y)).r, 15) << each.angle;
    }
}

TEST_P(Drawing, ScaledPicturesHaveNoDarkFringeAndNoShimmer)
{
    // White on white paper must not show at all. Were the colour of the clear texels mixed in at
    // the dot's edge, a darker rim would appear.
    Bitmap whiteDot(5, 5);
    whiteDot.At(2, 2) = kPaper;
    Show(whiteDot).Object().SetScale(10);
    // Columns one texel wide, alternately black and white. At 0.27 a screen pixel spans nearly
    // four of them, so each must come out near the middle grey; picking single texels would give
    // black or white.
    Bitmap stripes(400, 400, kPaper);
    for (std::size_t i = 0; i < stripes.pixels.size(); i += 2)
        stripes.pixels[i] = Pixel::From(kBlack);
    SceneObject& striped = Show(stripes).Object();
    striped.SetScale(0.27f);
    striped.SetPosition({0, 2});
    Capture();
    for (int x = 330; x < 390; ++x) {
        EXPECT_GT(At(x, 640).g, 248) << x;
        EXPECT_NEAR(At(x, 840).g, 128, 45) << x;
    }
}

// Draws of one texture are gathered, but never past a draw that they overlap.
TEST_P(Drawing, OverlappingPicturesKeepTheirOrderWhateverTheirTextures)
{
    // Small pictures share a page of the atlas; large ones have textures of their own.
    for (const auto& [side, height] : {std::pair(40, 4.0f), std::pair(300, -3.0f)}) {
        // The first and third picture share this sprite, which invites drawing them together, but
        // the blue one between them overlaps both.
        const SpritePtr red = Sprite::FromBitmap({side, side, kRed});
        // Each picture is shifted by half its side. With a side of 40 they cover 320 to 360, 340
        // to 380 and 360 to 400, so the samples at 330, 350, 370 and 390 show red, blue, red and
        // red.
        const float half = float(side) / kPixelsPerUnit / 2;
        for (int i = 0; i < 3; ++i) {
            SpriteRenderer& shown = Show({side, side, kBlue}, SortingLayer::Town, i);
            if (i != 1)
                shown.SetSprite(red);
            shown.Object().SetPosition({float(i - 1) * half, height});
        }
    }
    Capture();
    for (const auto& [side, y] : {std::pair(40, 1040), std::pair(300, 340)}) {
        EXPECT_EQ(At(360 - side * 3 / 4, y), kRed) << side;
        EXPECT_EQ(At(360 - side / 4, y), kBlue) << side;
        EXPECT_EQ(At(360 + side / 4, y), kRed) << side;
        EXPECT_EQ(At(360 + side * 3 / 4, y), kRed) << side;
    }
}

// A copy of its edge lies round a picture on a page, where its neighbours would otherwise seep in.
TEST_P(Drawing, APictureOnASharedPageIsSmoothedInItsOwnColoursAlone)
{
    // Eight texels at scale 20 cover 160 pixels, from 280 to 440 across and 560 to 720 up. Both
    // loops run to the outermost pixels, where smoothing reaches beyond the picture's edge.
    Show({8, 8, kRed}).Object().SetScale(20);
    Show({8, 8, kBlue}).Object().SetPosition({0, 4});
    Capture();
    for (int along = 280; along < 440; ++along) {
        EXPECT_EQ(At(along, 640), kRed) << along;
        EXPECT_EQ(At(360, along + 280), kRed) << along;
    }
}

TEST_P(Drawing, ClipsNestAndAFaultyDrawableSpoilsNothingAfterIt)
{
    constexpr Rect kAll{{0, 0}, kScreenSize};
    OnScreen([&](Painter& painter) {
        painter.PushClip({{0, 0}, {100, 100}});
        painter.PushClip({{50, 50}, {200, 200}});
        painter.FillRect(kAll, Color::Hex(0xff0000));
        // This clip lies outside the two already open, so nothing is left to draw in and the black
        // must not appear.
        painter.PushClip({{0, 0}, {10, 10}});
        painter.FillRect(kAll, kBlack);
        painter.SetOpacity(0);
        // Leaves three clips open and the opacity at zero. The next drawable shows only if the
        // renderer sets both back.
        throw std::runtime_error("faulty");
    });
    OnScreen([](Painter& painter) { painter.FillRect({{300, 300}, {310, 310}}, Color::Hex(0x00ff00)); });
    ExpectCaughtErrors(2);
    Capture();
    EXPECT_EQ(At(50, 50), kRed);
    EXPECT_EQ(At(99, 99), kRed);
    EXPECT_EQ(At(49, 70), kPaper);
    EXPECT_EQ(At(70, 100), kPaper);
    EXPECT_EQ(At(305, 305), kGreen);
}

TEST_P(Drawing, AFaultyGraphicSpoilsNothingAfterItOnItsCanvas)
{
    const Template screen(R"(<Canvas><Clip box="0 0 300 300"><Faulty stretch="0"/><Object name="After" stretch="0"/>
        </Clip></Canvas>)",
                          "screen");
    Ref<SceneObject> after = Instantiate(screen).Find("After");
    // Grown by 100, the rectangle reaches x = 400, beyond the clip's 300. Green at 150 and paper
    // at 350 show that the clip still holds after the fault.
    after->Add<Sketch>().draw = [after](Painter& painter) {
        painter.FillRect(after->LocalRect().Grown(Vec2(100)), Color::Hex(0x00ff00));
    };
    ExpectCaughtErrors(2);
    Capture();
    EXPECT_EQ(At(150, 1100), kGreen);
    EXPECT_EQ(At(350, 1100), kPaper);
}

TEST_P(Drawing, ANewSpriteNeverShowsTheTextureOfOneThatIsGone)
{
    SpriteRenderer& shown = Show({20, 20, kRed});
    for (const Pixel color : {kGreen, kBlue, kRed}) {
        // Letting the old sprite go first means the new one may get the same address, so a texture
        // remembered by address alone would show the former colour.
        shown.SetSprite(nullptr);
        shown.SetSprite(Sprite::FromBitmap({20, 20, color}));
        Capture();
        EXPECT_EQ(At(360, 640), color);
    }
}

TEST_P(Drawing, TextSitsInTheMiddleOfItsBoxInsideItsOutline)
{
    TextLayout layout;
    layout.Set("I", {.size = 60}, {100, 100});
    OnScreen([&](Painter& painter) {
        painter.DrawText(layout, {0, 0},
                         {.color = Color::Hex(0xff0000), .outlineColor = Color::Hex(0x0000ff), .outline = 6});
    });
    Capture();
    EXPECT_EQ(At(50, 50), kRed);
    // Seven pixels to the side, and 25 above and below, lie in the outline; 30 above and below is
    // already outside it.
    for (const int side : {-1, 1}) {
        EXPECT_EQ(At(50 + 7 * side, 50), kBlue);
        EXPECT_EQ(At(50, 50 + 25 * side), kBlue);
        EXPECT_EQ(At(50, 50 + 30 * side), kPaper);
    }
}

TEST_P(Drawing, AFadingLabelFadesItsOutlineAsMuchAsItsLetters)
{
    const Template label(R"(<Canvas><Text text="I" fontSize="60" color="#ff0000" outline="#0000ff" outlineWidth="6"
        box="0 1180 100 100"/></Canvas>)",
                         "label");
    SceneObject& screen = Instantiate(label);
    screen.GetInChildren<Text>()->SetAlpha(0.5f);
    Capture();
    // The sample lies in the outline. Blue at half strength over white keeps blue at 255 and
    // brings red from 255 down to about 128; fading twice would leave red near 191.
    EXPECT_EQ(At(57, 50).b, 255);
    EXPECT_NEAR(At(57, 50).r, 128, 4);
}
