#include "printing/page_surface.h"
#include "layouts/canvas.h"
#include "ui_form.h"
