/*
 * Edits game_.myInfo in place: WhenShown copies the record's volumes and switch state onto the
 * controls, each handler writes its new value back, and WhenHidden saves the record. The language
 * is the exception: it goes through TextManager, which stores the choice itself. SetText words the
 * panel both on showing and after a language change, and SetVolume carries the record's volumes to
 * the sound. Without an AudioManager the volumes still reach the record.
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
constexpr Vec2 kPanelSize{900, 1300};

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
    slider.SetRange(0, 1);
    return slider;
}

}  // namespace

SettingPanel::SettingPanel(Engine& engine, GameManager& game)
    : Panel("SettingPanel", engine), game_(game) {
    LayOutPanel(*this, kPanelSize);
    titleText = &AddTitle(*this, kPanelSize.y / 2 - 55);

    // At the top, so that its list of thirteen opens in a box over the panel, scrolling
    // within the panel's bottom edge.
    languageText = &AddRowLabel(*this, "languageText", {0, 460, 0}, kRowWidth);
    dropdown = &Add<Dropdown>("dropdown");
    dropdown->picture = "Sprite/btn_blue";
    dropdown->chosenPicture = "Sprite/btn_green";
    dropdown->localPosition = {0, 370, 0};
    dropdown->size = {kRowWidth, 96};
    dropdown->fontSize = 44;
    // Height from the dropdown's top edge down to 40 above the panel's bottom edge: 370 + 48 + 650
    // - 40 = 1028. It is worked out from the dropdown's own place and size, so both must be set
    // first.
    dropdown->listRoom = dropdown->localPosition.y + dropdown->size.y / 2 + kPanelSize.y / 2 - 40;
    // An option's place in the list is the number SelectLanguage hands to LoadText, so the names
    // must stand in Language order: place 3 is ChineseSimplified.
    dropdown->SetOptions(std::vector<std::string>(kLanguageNames.begin(), kLanguageNames.end()));
    dropdown->onValueChanged = [this](int) { SelectLanguage(); };

    bgmText = &AddRowLabel(*this, "bgmText", {0, 230, 0}, kRowWidth);
    bgmSlider = &AddVolumeSlider(*this, "bgmSlider", 150, Color::Rgb(0x8bd346));
    bgmSlider->onValueChanged = [this](float) { BGMVolumeChange(); };
    sfxText = &AddRowLabel(*this, "sfxText", {0, 20, 0}, kRowWidth);
    sfxSlider = &AddVolumeSlider(*this, "sfxSlider", -60, Color::Rgb(0x5ec8f2));
    sfxSlider->onValueChanged = [this](float) { SFXVolumeChange(); };

    // 420 wide and centred on -110, the caption starts at -320, in line with the 640-wide rows. It
    // ends at 100, 20 short of the switch, whose right edge at 320 meets the rows' other end.
    mergeText = &AddRowLabel(*this, "mergeText", {-110, -210, 0}, 420);
    mergeText->size.y = 140;  // beside the switch, a long name takes two lines
    automergeOnOffBtn = &Add<Button>("automergeOnOffBtn");
    automergeOnOffBtn->localPosition = {220, -210, 0};
    automergeOnOffBtn->size = {200, 100};
    automergeOnOffBtn->onClick = [this] { MergeOnOffBtnClick(); };
    // The switch says which way it stands, not only by its colour.
    switchText = &automergeOnOffBtn->Add<Label>("switchText");
    switchText->localPosition = {0, 4, 0};
    switchText->size = {180, 70};
    switchText->fontSize = 44;
    switchText->bold = true;

    rebirthCntText = &AddRowLabel(*this, "rebirthCntText", {0, -360, 0}, kRowWidth);
    rebirthCntText->align = TextAlign::Centre;
    versionText = &AddRowLabel(*this, "versionText", {0, -kPanelSize.y / 2 + 80, 0}, kRowWidth);
    versionText->align = TextAlign::Centre;
    versionText->bold = false;
    versionText->fontSize = 34;
    versionText->size.y = 56;
    versionText->color = Color::Rgb(0x5b4a86);
    AddCloseButton(*this);
}

void SettingPanel::WhenShown() {
    Panel::WhenShown();
    // Called here as well as from SetText, which returns early without a TextManager; the switch's
    // picture must match the record even then.
    ShowSwitch();
    // Hidden at zero rebirths, the case in which SetText leaves this label's words alone.
    rebirthCntText->SetShown(game_.myInfo.rebirthCnt > 0);
    bgmSlider->SetValue(game_.myInfo.bgmVolume);
    sfxSlider->SetValue(game_.myInfo.sfxVolume);
    SetText();
}

// The switch and the volumes are in the record only until it is written.
void SettingPanel::WhenHidden() {
    Panel::WhenHidden();
    game_.AutoMergeAll();  // with the merge boost on, a switch turned on merges what waits
    // Last, so that any change the merge makes to the record is in the same save.
    game_.SaveMyInfo();
}

void SettingPanel::SetText() {
    const TextManager* texts = TextManager::Instance;
    if (!texts) return;
    const int rebirths = game_.myInfo.rebirthCnt;
    if (rebirths > 0)
        rebirthCntText->text =
            texts->GetOther(kOtherSettingsRebirths) + " : " + std::to_string(rebirths);
    languageText->text = texts->GetOther(kOtherLanguage);
    bgmText->text = texts->GetOther(kOtherMusic);
    sfxText->text = texts->GetOther(kOtherSoundEffects);
    mergeText->text = texts->GetOther(kOtherAutoMerge);
    titleText->text = texts->GetOther(kSettingsTitleText);
    versionText->text = texts->GetOther(kVersionText) + " " + engine.device.Version();
    ShowSwitch();
}

void SettingPanel::SetVolume() {
    AudioManager* audio = AudioManager::Instance;
    if (!audio) return;
    audio->SetVolumeBGM(game_.myInfo.bgmVolume);
    audio->masterVolumeSFX = game_.myInfo.sfxVolume;
}

// The record is written first because SetVolume reads both volumes from it, not from the sliders.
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
    // Every value but 1 counts as off, here and in ShowSwitch: 1 becomes 0, anything else becomes
    // 1. The merging itself is left to WhenHidden.
    game_.myInfo.autoMerge = game_.myInfo.autoMerge == 1 ? 0 : 1;
    ShowSwitch();
}

// Other screens take the new words when they are next shown.
void SettingPanel::SelectLanguage() {
    if (TextManager::Instance) TextManager::Instance->LoadText(dropdown->Value());
    SetText();
}

void SettingPanel::ShowSwitch() {
    const bool on = game_.myInfo.autoMerge == 1;
    automergeOnOffBtn->picture = on ? onSprite : offSprite;
    if (const TextManager* texts = TextManager::Instance)
        switchText->text = texts->GetOther(on ? kSwitchOnText : kSwitchOffText);
}

}  // namespace ww
