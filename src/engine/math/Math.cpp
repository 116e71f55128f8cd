#include "engine/math/Math.h"
