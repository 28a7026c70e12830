/*
 * Runs the program's two registration groups; a further group's call must be added here.
 */
#include "views/class/kinds/registerviewkinds.h"

#include "views/class/kinds/registerprojectionviewkinds.h"
#include "views/class/yslscan/registerslscanviewkind.h"

void registerViewKinds()
{
    registerProjectionViewKinds();
    registerSLScanViewKind();
}
