/*
 * Declares the calls that start analytics and report an event.
 */
#pragma once

#include <string>

namespace tessera {

class Game;

void Analytics_Create(Game& game);
void Analytics_SendEvent(Game& game, const std::string& category, const std::string& action);

}  // namespace tessera
