#include "views/class/kinds/registerviewkinds.h"

#include "views/class/kinds/registerprojectionviewkinds.h"

void registerViewKinds()
{
    registerProjectionViewKinds();
}
