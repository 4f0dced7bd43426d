// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

// Every text inside the program is UTF-8; its limits and prefixes count
// characters (code points), as they did when a character was one byte.

// The bytes that the first `characters` characters take; all of them when the
// text is shorter. A byte that begins no character counts as one.
std::size_t utf8PrefixBytes(std::string_view utf8, std::size_t characters);

// The text from its character `characters` on; empty when it has no more.
std::string_view utf8After(std::string_view utf8, std::size_t characters);

// The first `characters` characters.
std::string_view utf8Left(std::string_view utf8, std::size_t characters);

std::size_t utf8CharacterCount(std::string_view utf8);

// The offset of the first byte that begins no well-formed UTF-8 character
// (overlong forms and surrogates included); npos for valid text.
std::size_t firstInvalidUtf8Byte(std::string_view bytes);
