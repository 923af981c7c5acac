// A short message under the top bar for things the player must know but need not act on:
// a save that could not be written, a save that was damaged at start-up, game files that
// are missing or damaged. The banner is made the first time it is needed and fades after a
// few seconds of real time, so it stays up as long while a panel pauses the game.
#pragma once

#include <cstddef>
#include <string>

namespace ww {

class Engine;
class Label;
class Node;

class NoticeBanner {
public:
    explicit NoticeBanner(Engine& engine) : engine_(engine) {}
    ~NoticeBanner();
    NoticeBanner(const NoticeBanner&) = delete;
    NoticeBanner& operator=(const NoticeBanner&) = delete;

    // "other" text `otherIndex` of the current language.
    void Show(int otherIndex);
    void ShowText(const std::string& text);
    // Game files the game could not use are named: those found so far at once, later ones as
    // they turn up, each after the message before it has gone.
    void WatchAssetProblems();

    bool Shown() const;
    // The message on the screen; empty when none is.
    std::string Text() const;

private:
    void Build();

    Engine& engine_;
    size_t assetProblemsTold_ = 0;
    Node* banner_ = nullptr;
    Label* text_ = nullptr;
};

}  // namespace ww
