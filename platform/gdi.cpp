// Drawing contexts, objects and the raster.
#include "platform/gdi.h"

BOOL DeleteObject(HGDIOBJ) { return FALSE; }
