#include "minigames/slap/slap_fighter_container.h"
