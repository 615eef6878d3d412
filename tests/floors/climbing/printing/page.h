#pragma once
#include "layouts/canvas.h"
