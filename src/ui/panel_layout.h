// Shared building blocks of the pop-up panels' layouts: the panel body, a title, a button with
// its label, so every panel looks like one family.
#pragma once

#include <string>

#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "ui/panel.h"

namespace ww {

// Centres the panel on the canvas with a body picture of `size` pixels.
void LayOutPanel(Panel& panel, Vec2 size);
// A title label at `y` pixels above the panel's centre.
Label& AddTitle(Panel& panel, float y);
// A candy button with a label child named `labelName`; returns the button.
Button& AddButton(Node& parent, std::string name, std::string picture, Vec3 position,
                  Label** label, std::string labelName = "text");
// The round close button in the panel's top-right corner, wired to Close.
Button& AddCloseButton(Panel& panel);

}  // namespace ww
