// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// A JSON string literal, quotes included. Control characters (C0, DEL and
// C1, which a terminal would act on if the JSON were shown there) are
// escaped, and each ill-formed piece of the UTF-8 becomes U+FFFD, so the
// result is valid JSON in valid UTF-8 whatever the bytes.
std::string jsonString(std::string_view utf8);
