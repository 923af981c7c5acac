// One of the five stage boxes above the summon button: the stages of the current group of
// five, each with the element its enemies bring; the fifth is the boss stage.
#pragma once

namespace ww {

class Image;
class Label;

struct StageDesc {
    Image* image = nullptr;  // picture by element
    Label* text = nullptr;   // the stage number
    int id = 0;              // the stage's element, from the record's stageDescs
    int stage = 0;           // the stage number of the box
};

}  // namespace ww
