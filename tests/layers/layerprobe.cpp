// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled against one layer's library with one header named at build time:
// whether it compiles tells whether that layer can see the header's folder.
#include VOLTARIA_PROBED_HEADER
