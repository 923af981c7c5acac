// What the notice banner keeps while the game runs: the banner with its text, and how many of
// the game files the game could not use it has named so far.
#pragma once

#include <cstddef>

namespace ww {

class Label;
class Node;

struct NoticeState {
    size_t assetProblemsTold = 0;
    Node* noticeBanner = nullptr;
    Label* noticeText = nullptr;
};

}  // namespace ww
