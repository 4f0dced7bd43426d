// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/localetable.h"

int languageForLocale(int lcid)
{
    switch (lcid) {
    case 0x0410: case 0x0810:
        return 0;
    case 0x040C: case 0x080C: case 0x0C0C: case 0x100C: case 0x140C:
        return 1;
    case 0x040A: case 0x080A: case 0x0C0A: case 0x100A: case 0x140A:
    case 0x180A: case 0x1C0A: case 0x200A: case 0x240A: case 0x280A:
    case 0x2C0A: case 0x300A: case 0x340A: case 0x380A: case 0x3C0A:
    case 0x400A: case 0x440A: case 0x480A: case 0x4C0A: case 0x500A:
        return 3;
    case 0x0416: case 0x0816:
        return 4;
    case 0x0407: case 0x0807: case 0x0C07: case 0x1007: case 0x1407:
        return 5;
    case 0x0804: case 0x1004:
        return 9;
    default:
        break;
    }
    // Greek, Russian and Arabic whatever the country; Traditional Chinese
    // (Taiwan, Hong Kong, Macao) is not the shipped file's script.
    switch (lcid & 0x3FF) {
    case 0x08:
        return 6;
    case 0x19:
        return 7;
    case 0x01:
        return 8;
    default:
        return 2;
    }
}
