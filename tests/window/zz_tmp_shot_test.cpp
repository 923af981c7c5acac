/*
 * Writes a save at stage 10, runs the game from it, opens the new-cat panel and saves a screenshot
 * of the scene drawn in a window. The save comes before the GameScene, and the frames before the
 * drawing. Only the steps are asserted; what the picture shows is not.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include "app/sdl/scene_renderer.h"
#include "app/sdl/window.h"
#include "app/sdl/screenshot.h"
#include "collection/new_cat_panel.h"
#include "ui/mask_panel.h"
#include <cstdio>
#include "core/game_scene.h"
#include "core/save_file.h"
#include "platform/support/temp_folder.h"
#include "window/software_canvas.h"
namespace ww::sdl {
namespace {
class Shot : public SoftwareCanvas {
protected:
    Shot() : SoftwareCanvas(1080, 1920) {}
    TempFolder data;
    HeadlessDevice device{data.Path()};
    RecordingAudio audio;
    Engine engine{device, audio};
};
TEST_F(Shot, NewCat) {
    MyInfo info = StartingRecord();
    info.Version = device.Version();
    info.stage = 10;
    ASSERT_TRUE(WriteSaveFile(data.Path() / "myinfo.txt", info));
    GameScene scene{engine};
    scene.Open();
    for (int i = 0; i < 5; ++i) engine.RunFrame(FrameClock::kFixedStep);
    // CARD in the environment picks the card, 8 if unset; atoi turns text that is not a number
    // into 0.
    scene.Manager()->newCatPanel->SetInfo(std::getenv("CARD") ? std::atoi(std::getenv("CARD")) : 8);
    // Time for the panel to finish opening before it is drawn.
    for (int i = 0; i < 40; ++i) engine.RunFrame(FrameClock::kFixedStep);
    auto* np = scene.Manager()->newCatPanel;
    // A -1 means there is no mask panel to ask.
    printf("mask %p shown %d idx %d panel idx %d parent same %d alpha %f\n", (void*)np->maskPanel, np->maskPanel ? np->maskPanel->ShownInHierarchy() : -1, np->maskPanel ? np->maskPanel->SiblingIndex() : -1, np->SiblingIndex(), np->maskPanel ? np->maskPanel->Parent()==np->Parent() : -1, np->maskPanel ? np->maskPanel->color.a : -1.0f);
    std::string error;
    auto window = Window::Open(1080, 1920, error);
    ASSERT_TRUE(window) << error;
    SceneRenderer renderer(window->Renderer(), engine.resources);
    renderer.Draw(engine.scene);
    ASSERT_TRUE(SaveScreenshot(window->Renderer(), "/tmp/colshot/newcat.png", error)) << error;
}
}
}
