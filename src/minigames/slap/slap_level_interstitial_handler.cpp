#include "minigames/slap/slap_level_interstitial_handler.h"
