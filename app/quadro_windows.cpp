#include "app/quadro.h"

void Tfmain::aiutoClick() {}

void Tfmain::infoClick() {}
