#include "minigames/slap/slap_container_initializer.h"
