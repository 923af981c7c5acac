// The settings: the language, the music and effect volumes, the automatic-merge switch and,
// after a rebirth, how many there have been. Volumes act as the sliders move; the record is
// saved when the panel closes.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ui/panel.h"
#include "ui/text_manager.h"

namespace ww {

class Button;
class Dropdown;
class GameManager;
class Label;
class Slider;

class SettingPanel : public Panel {
public:
    // Each language named in itself, by Language value.
    static constexpr std::array<std::string_view, kLanguageCount> kLanguageNames{
        "English",  "한국어",    "日本語",  "简体中文", "繁體中文",   "Français", "Deutsch",
        "Italiano", "Português", "Русский", "Español",  "Tiếng Việt", "Bahasa Indonesia"};

    SettingPanel(Engine& engine, GameManager& game);

    // The controls' handlers.
    void BGMVolumeChange();
    void SFXVolumeChange();
    void MergeOnOffBtnClick();
    void SelectLanguage();

    // The words of the current language; the record's volumes on the sound.
    void SetText();
    void SetVolume();

    Button* automergeOnOffBtn = nullptr;
    Label* titleText = nullptr;
    Label* languageText = nullptr;  // the caption over the language list
    Label* switchText = nullptr;    // "On" or "Off" on the merge switch
    Label* versionText = nullptr;   // the application's version at the bottom
    Label* rebirthCntText = nullptr;
    Label* mergeText = nullptr;
    Label* bgmText = nullptr;
    Label* sfxText = nullptr;
    Slider* bgmSlider = nullptr;
    Slider* sfxSlider = nullptr;
    std::string onSprite = "Sprite/btn_green";
    std::string offSprite = "Sprite/btn_grey";
    Dropdown* dropdown = nullptr;

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    void ShowSwitch();

    GameManager& game_;
};

}  // namespace ww
