#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/TimeSpan.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "framework/config/Config.h"

class Button;
class Image;
class Label;
class Node;
class ScrollView;

namespace Game::Model {
struct ItemInfo;
}

/// Turns game values into what the player sees.
namespace UtilityUI {

// Pictures and names. What has none gives no picture, or the empty text.

Sprite ItemImg(Config::TYPE_ITEM typeItem, int idx);
Sprite BuffImg(Config::TYPE_BUFF type);
Sprite BattleViewImg(std::string_view name);
Sprite BattleProjectileImg(std::string_view name);
std::string GetItemName(Config::TYPE_ITEM typeItem, int idx);
Color GetRankColor(int rank);

// Values.

/// A buff's value as a percentage, as seconds, or as a whole amount, which `isAddNum` writes with unit words.
std::string AddPercent(Config::TYPE_BUFF buff, float value, bool isAddNum = false);
/// Up to three decimals. The first adds "%" without scaling.
std::string GetPercentAsFloatingPoint(float value);
std::string GetFloatingPoint(float value);

/// The count of a buff reward packs its minutes and its bonus: 600050 is 60 minutes of +50%.
TimeSpan GetShopBuffTimeSpan(int count);
float GetShopBuffValue(int count, bool isAddOne = true);

Game::Model::ItemInfo MakeReward(Config::TYPE_ITEM type, int index, uint64_t count);
bool IsValidateReward(const Game::Model::ItemInfo& info);

// Durations.

/// The units of `timeOfDay` with coloured numbers. Without `isRemaining`, days, hours and minutes of 0 are left out.
std::string GetTimeStringFormattingByLocalize(int seconds, Config::TimeOfDay timeOfDay = Config::TimeOfDay::All,
                                              std::string_view hexColorCode = "#FFFFFF", bool isRemaining = true);
/// "1h 2m": the two largest units.
std::string GetTimeStringFormattingShortByLocalize(int seconds);
/// From the largest unit that is not 0 down to seconds; empty under one second. `timeSymbols` are four, days first.
std::string GetTimeStringFormattingDynamicByLocalize(int seconds, int digitCount,
                                                     const std::vector<std::string>& timeSymbols);
/// "1h2m5s".
std::string GetTimeStringFormattingDynamicByLocalize(int seconds);
/// "01:02:05".
std::string GetTimeStringFormattingDynamic(int seconds);

// These write the text of their namesakes into a label.
void GetTimeStringFormattingByLocalize(Label& text, int seconds, Config::TimeOfDay timeOfDay);
void GetTimeStringFormattingShortByLocalize(Label& text, int seconds);
void GetTimeStringFormattingDynamicByLocalize(Label& text, int seconds);

// Languages.

/// The language of a locale code such as "ko_KR"; English for one that the game does not speak.
Config::Language GetLanguageOfLocale(std::string_view localeCode);
Config::Language GetDeviceLanguage();

// Effects.

/// Stops the image's pulsing, and starts it afresh when `isShow`. Stopping leaves it opaque white.
void Twincle(Image& img, bool isShow, float duration = 0.5f);
void KillTwincle(Image& img);
/// Shows the image shrinking from five times its size while it fades, then hides it.
void Blink(Image& img, float duration = 0.08f);
/// Counts the label from `current` to `target` in about half a second.
Routine NumberCount(Handle<Label> text, double target, double current);
/// Blends the label's colour to a random one.
void DoRainbowColorMovement(Label& text, float speed = 0.2f);
/// Types `endValue` out.
Tween DOText(Label& target, std::string endValue, float duration);

// Controls and places.

/// Can switch the button off but never on, so that several conditions can be passed through it in turn.
void SetInteractable(Button& button, bool isInteractable);
/// How far down the content its child number `index`, counted from 1, begins. False when there is no such child.
bool TryGetRatioAtScrollChildIndex(const ScrollView* scrollRect, int index, float& ratio);

constexpr float InverseRatio(float ratio) {
    return 1 - ratio;
}

constexpr Vec2 ResetX(Vec2 vec) {
    return {0, vec.y};
}

constexpr Vec2 ResetY(Vec2 vec) {
    return {vec.x, 0};
}

/// Where a point of the battle lies in the local space of the in-game overlay.
Vec2 WorldToLocalUIScreenPoint(const Node& overlay, Vec2 localSpacePoint);

}  // namespace UtilityUI
