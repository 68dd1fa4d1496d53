#pragma once

#include <string>

class Image;
class Label;
class Sprite;

/// Arena leagues, by the number that the player sees: one more than the index that the server stores.
namespace League {

Sprite Icon(int number);
std::string Name(int number);
void Draw(int number, Image& icon, Label& name);
/// The player's own.
int Own();
int Top();

}  // namespace League
