#include "game/data/const.h"

namespace game {

const std::string Const::GAME_DATA_FILE = "gd";
const std::string Const::CAR_DATA_FILE = "cd";
const std::string Const::FIRST_CAR_DETAIL = "fc";
const std::string Const::ENCODE_PASSWORD = MARVEK_SAVE_PASSWORD;
const std::string Const::OBSTACLE_TAG = "engel";
const std::string Const::PLAYER_TAG = "Player";

}  // namespace game
