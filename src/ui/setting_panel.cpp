/*
 * Connects the settings controls to the player's record. Showing the panel loads the switch and
 * sliders from the record; the handlers then write each change back to it, and the volume handlers
 * also pass it to the sound at once. Hiding the panel saves the record. The words come from the
 * text service and are set again on showing and after a language change.
 */
#include "ui/setting_panel.h"

#include <vector>

#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/dropdown.h"
#include "platform/label.h"
#include "platform/slider.h"
#include "ui/audio_manager.h"
#include "ui/panel_layout.h"

namespace ww {

namespace {

constexpr float kRowWidth = 640;
constexpr Color kInk = Color::Rgb(0x2b2233);  // dark words on the light panel body

Label& AddRowLabel(Panel& panel, std::string name, Vec3 position, float width) {
    Label& label = panel.Add<Label>(std::move(name));
    label.localPosition = position;
    label.size = {width, 80};
    label.fontSize = 48;
    label.bold = true;
    label.align = TextAlign::Left;
    label.color = kInk;
    return label;
}

Slider& AddVolumeSlider(Panel& panel, std::string name, float y, Color color) {
    Slider& slider = panel.Add<Slider>(std::move(name));
    slider.localPosition = {0, y, 0};
    slider.size = {kRowWidth, 44};
    slider.color = color;
    // The record's volumes go into the slider and come back unscaled, so they share this range of
    // 0 to 1.
    slider.SetRange(0, 1);
    return slider;
}

}  // namespace

SettingPanel::SettingPanel(Engine& engine, GameManager& game)
    : Panel("SettingPanel", engine), game_(game) {
    LayOutPanel(*this, {900, 1080});

    // At the top, so that its list of thirteen hangs down over the panel.
    languageText = &AddRowLabel(*this, "languageText", {0, 420, 0}, kRowWidth);
    dropdown = &Add<Dropdown>("dropdown");
    dropdown->picture = "Sprite/btn_blue";
    dropdown->localPosition = {0, 330, 0};
    dropdown->size = {kRowWidth, 96};
    dropdown->fontSize = 44;
    // The names stand in order of Language value, so the chosen index can go straight to LoadText.
    dropdown->SetOptions(std::vector<std::string>(kLanguageNames.begin(), kLanguageNames.end()));
    dropdown->onValueChanged = [this](int) { SelectLanguage(); };

    bgmText = &AddRowLabel(*this, "bgmText", {0, 200, 0}, kRowWidth);
    bgmSlider = &AddVolumeSlider(*this, "bgmSlider", 120, Color::Rgb(0x8bd346));
    // The handlers ignore the value passed in and read the slider itself.
    bgmSlider->onValueChanged = [this](float) { BGMVolumeChange(); };
    sfxText = &AddRowLabel(*this, "sfxText", {0, -10, 0}, kRowWidth);
    sfxSlider = &AddVolumeSlider(*this, "sfxSlider", -90, Color::Rgb(0x5ec8f2));
    sfxSlider->onValueChanged = [this](float) { SFXVolumeChange(); };

    mergeText = &AddRowLabel(*this, "mergeText", {-110, -240, 0}, 420);
    mergeText->size.y = 140;  // beside the switch, a long name takes two lines
    automergeOnOffBtn = &Add<Button>("automergeOnOffBtn");
    automergeOnOffBtn->localPosition = {220, -240, 0};
    automergeOnOffBtn->size = {200, 100};
    automergeOnOffBtn->onClick = [this] { MergeOnOffBtnClick(); };

    rebirthCntText = &AddRowLabel(*this, "rebirthCntText", {0, -400, 0}, kRowWidth);
    rebirthCntText->align = TextAlign::Centre;
    AddCloseButton(*this);
}

void SettingPanel::WhenShown() {
    // The base step comes first: it opens the panel, sets the mask and joins the panel stack.
    Panel::WhenShown();
    ShowSwitch();
    // Stays hidden until the first rebirth; SetText likewise leaves its words alone while the
    // count is zero.
    rebirthCntText->SetShown(game_.myInfo.rebirthCnt > 0);
    // Each slider must start from the record, because its handler overwrites the record with
    // whatever the slider holds.
    bgmSlider->SetValue(game_.myInfo.bgmVolume);
    sfxSlider->SetValue(game_.myInfo.sfxVolume);
    SetText();
}

// The switch and the volumes are in the record only until it is written.
void SettingPanel::WhenHidden() {
    // Lifts the pause before the merging below.
    Panel::WhenHidden();
    game_.AutoMergeAll();  // with the merge boost on, a switch turned on merges what waits
    // Saved last, so that changes the merging makes to the record are written too.
    game_.SaveMyInfo();
}

void SettingPanel::SetText() {
    const TextManager* texts = TextManager::Instance;
    if (!texts) return;
    const int rebirths = game_.myInfo.rebirthCnt;
    // Three rebirths read as the caption followed by " : 3".
    if (rebirths > 0) rebirthCntText->text = texts->GetOther(25) + " : " + std::to_string(rebirths);
    languageText->text = texts->GetOther(29);
    bgmText->text = texts->GetOther(27);
    sfxText->text = texts->GetOther(28);
    mergeText->text = texts->GetOther(5);
}

// Sends both volumes whichever slider moved. Without an audio manager the sound is left alone, but
// the record already holds the new value and is still saved on closing.
void SettingPanel::SetVolume() {
    AudioManager* audio = AudioManager::Instance;
    if (!audio) return;
    audio->SetVolumeBGM(game_.myInfo.bgmVolume);
    audio->masterVolumeSFX = game_.myInfo.sfxVolume;
}

void SettingPanel::BGMVolumeChange() {
    game_.myInfo.bgmVolume = bgmSlider->Value();
    SetVolume();
}

void SettingPanel::SFXVolumeChange() {
    game_.myInfo.sfxVolume = sfxSlider->Value();
    SetVolume();
}

void SettingPanel::MergeOnOffBtnClick() {
    PlayEffect("Button");
    // Any value other than 1 counts as off, so a tap turns it to 1.
    game_.myInfo.autoMerge = game_.myInfo.autoMerge == 1 ? 0 : 1;
    ShowSwitch();
}

// Other screens take the new words when they are next shown.
void SettingPanel::SelectLanguage() {
    // The new words must be loaded before SetText reads them; without a text manager both steps do
    // nothing.
    if (TextManager::Instance) TextManager::Instance->LoadText(dropdown->Value());
    SetText();
}

void SettingPanel::ShowSwitch() {
    // The switch has no state of its own: its picture is chosen from the record, so this must run
    // after each change to autoMerge.
    automergeOnOffBtn->picture = game_.myInfo.autoMerge == 1 ? onSprite : offSprite;
}

}  // namespace ww
