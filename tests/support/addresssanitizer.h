// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define VOLTARIA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VOLTARIA_ADDRESS_SANITIZER 1
#endif
#endif

// The AddressSanitizer holds freed memory back for a while, so the memory a
// process uses says nothing about leaks there; its own leak check covers
// that build.
#ifdef VOLTARIA_ADDRESS_SANITIZER
constexpr bool memoryIsMeaningful = false;
#else
constexpr bool memoryIsMeaningful = true;
#endif
