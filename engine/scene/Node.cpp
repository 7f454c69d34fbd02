#include "engine/scene/Node.h"
