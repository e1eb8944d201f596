#pragma once

#include "platform/engine/Component.h"

// Marks a line object of the green-reading grid; it has no behaviour.
class GridLine2 : public Component {};
