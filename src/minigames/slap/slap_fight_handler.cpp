#include "minigames/slap/slap_fight_handler.h"
