// SPDX-License-Identifier: GPL-3.0-or-later
// voltaria-lng: tells a translator whether Voltaria will accept a language
// file, and shows every text as the program will store it.

#include "tools/lngcheck.h"

#include <iostream>

int main(int argc, char **argv)
{
    return runVoltariaLng(argc, argv, std::cout, std::cerr);
}
