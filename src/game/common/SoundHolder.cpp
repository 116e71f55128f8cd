#include "game/common/SoundHolder.h"
