// The central controller: owns the player record and the game's running state, and is
// reached from everywhere through Instance. Its operations live in the folder of the
// subsystem they serve (start-up and saving here in core/, summoning in board/, ...).
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/player_record.h"
#include "core/save_file.h"
#include "numbers/big_integer.h"
#include "numbers/number_format.h"
#include "platform/coroutine.h"
#include "platform/date_time.h"
#include "platform/easing.h"
#include "platform/engine.h"
#include "platform/math.h"

namespace ww {

class Button;
class GameClosePanel;
class Image;
class Label;
class Layer;
class MaskPanel;
class Panel;
class ReviewPanel;
class SettingPanel;
class WarningPanel;

class GameManager {
public:
    static GameManager* Instance;
    // Set by every open panel each frame; battle and board steps wait while it is set.
    static bool isStop;

    explicit GameManager(Engine& engine);
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // Life cycle (core/lifecycle.cpp).
    void Awake();  // when the game scene is created
    void Start();  // once every object of the scene has done its own start-up
    void OnApplicationPause(bool paused);
    void OnApplicationFocus(bool focused);
    void OnApplicationQuit();
    void OnDisable();
    void InitBtnClick();  // the full reset, then back to the title

    // The save file (core/game_save.cpp).
    void SaveMyInfo();
    bool Save(const MyInfo& obj, const std::filesystem::path& _path);
    void Load();
    DateTime GetGoogleDateTime() const;

    // Record upkeep (core/patch.cpp).
    void Patch();
    void GetPercent();
    // Hit points of the current stage from the record's texts and the rebirth count.
    void SetHitPoints();

    // Labels (core/main_labels.cpp).
    void SetText();

    // Currency gain effects (numbers/currency_effects.cpp). `startPos` is in canvas pixels;
    // `id` 0 cash, 1 stars, 2 diamonds.
    void CashTextProc(int cash);
    void FlyProc(int value, int id, Vec3 startPos);
    void StarProc(int value);
    void BigTextProc(const std::string& str);

    // Panels and navigation (ui/navigation.cpp).
    MaskPanel* GetMaskPanel();
    void EscBtnClick();
    // The top-bar buttons act once the first three stages of the first run are behind.
    bool TopBarOpen() const;
    void CatBtnClick();
    void ShopBtnClick();
    void SettingBtnClick();
    void ChapterBtnClick();

    // Makes a picture blink without end, as the boss light does (ui/small_animations.cpp).
    void FadeInOutAnimation(Node& image);

    // "1_2_3" <-> {1, 2, 3} (core/string_list.cpp).
    static std::vector<int> StringToList(const std::string& str);
    static std::string ListToString(const std::vector<int>& list);

    Engine& engine;

    // The record and its file.
    MyInfo myInfo;
    std::filesystem::path path;
    SaveFile saveFile{{}};
    // What start-up did about a save it could not read, for the first screen; empty if nothing.
    std::string saveNotice;
    std::vector<std::string> repairedFields;
    bool lastSaveFailed = false;

    // Values derived from the record at start-up.
    NumberSymbols numberSymbol{};
    BigInteger enemyHp;
    BigInteger bossHp;
    DateTime dayShopResetTime;
    DateTime freeBoxTime;
    DateTime currentTime;

    // Board animation scales, the pick-up mask of the "Cat" layer and the label offset.
    Vec3 makeVector;
    Vec3 bigVector;
    Vec3 smallVector;
    Vec3 offset{0, 0, 10};
    LayerMask mask{};

    // Open panels, the topmost last, and the panels reached from the main screen; a panel
    // whose screen is not in the game yet stays null and its button only plays its sound.
    std::vector<Panel*> panels;
    std::vector<MaskPanel*> maskPanels;
    Layer* panelLayer = nullptr;
    GameClosePanel* gameClosePanel = nullptr;
    ReviewPanel* reviewPanel = nullptr;
    Panel* rebirthPanel = nullptr;
    Panel* catPanel = nullptr;
    Panel* shopPanel = nullptr;
    SettingPanel* settingPanel = nullptr;
    Panel* chapterPanel = nullptr;
    WarningPanel* warningPanel = nullptr;
    CorHandle stageRoutine;

    // The main screen (ui/main_screen.cpp).
    Node* mainScreen = nullptr;
    Label* cashText = nullptr;
    Label* starText = nullptr;
    Label* diaText = nullptr;
    Button* catBtn = nullptr;
    Button* shopBtn = nullptr;
    Button* settingBtn = nullptr;
    Button* chapterBtn = nullptr;
    Button* bgBtn = nullptr;
    Button* boostBtn = nullptr;
    Image* catNewImage = nullptr;
    Image* shopNewImage = nullptr;
    Label* makeCashText = nullptr;
    Label* makeGradeText = nullptr;
    Button* makeBtn = nullptr;

    // The currency effects' screen elements (numbers/currency_effects.cpp): where flying
    // cash heads, the layer the effects play on (floating cash amounts are pooled copies
    // put there), the "+amount" texts by the shop button with their currency icon, the icon
    // bursts, the pictures of cash, star and diamond, the two headlines (the first for
    // English and Korean) and the effects' easings.
    Node* cashPos = nullptr;
    Node* currencyEffects = nullptr;
    Label* shopValueText = nullptr;
    Image* shopValueIcon = nullptr;
    Label* starValueText = nullptr;
    std::vector<Image*> flyObjs;
    std::vector<Image*> starObjs;
    std::array<std::string, 3> moneySprites{"Sprite/cash", "Sprite/star", "Sprite/dia"};
    Label* bigText = nullptr;
    Label* bigText2 = nullptr;
    Ease plusCashEase = Ease::OutCubic;
    Ease CashEase = Ease::OutQuad;
    Ease flyEase = Ease::OutCubic;
    Ease flyEase2 = Ease::InQuad;

    // Set when the game asks to leave for another scene ("Title" after a reset).
    std::string requestedScene;

private:
    void BuildMainScreen();
    void BuildTopBar(Node& screen);
    void BuildPanels();
    void BuildCurrencyEffects(Node& screen);
};

}  // namespace ww
