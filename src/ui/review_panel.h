// Asks the player to rate the game and sends them to its store page.
#pragma once

#include <string>

#include "ui/panel.h"

namespace ww {

class Label;

class ReviewPanel : public Panel {
public:
    // `storeUrl` is the deployment's store page address.
    ReviewPanel(Engine& engine, std::string storeUrl);
    void ReviewBtnClick();

    Label* titleText = nullptr;
    Label* okText = nullptr;

protected:
    void WhenShown() override;

private:
    std::string storeUrl_;
};

}  // namespace ww
