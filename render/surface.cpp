#include "render/surface.h"
