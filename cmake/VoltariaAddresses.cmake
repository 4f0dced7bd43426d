# SPDX-License-Identifier: GPL-3.0-or-later
# Where users reach the people who make this build of Voltaria: the
# program's web site, the authors' home page and their mail address. The
# about box links to them, on the desktop and in the page, and the Debian
# package names the web site. Each is empty unless the maker gives one: its
# caption then links nowhere, and no made-up address ships.
set(VOLTARIA_HOMEPAGE "" CACHE STRING "The program's web site, https://..., or empty for none")
set(VOLTARIA_AUTHORS_PAGE "" CACHE STRING "The authors' home page, https://..., or empty for none")
set(VOLTARIA_AUTHORS_MAIL "" CACHE STRING "The authors' mail address, name@host, or empty for none")

# The addresses become C string literals, XML text and Debian fields, which
# blanks, quotes, backslashes, markup and list separators would break.
foreach(setting IN ITEMS VOLTARIA_HOMEPAGE VOLTARIA_AUTHORS_PAGE VOLTARIA_AUTHORS_MAIL)
  if(${setting} MATCHES "[][ \t\r\n\"\\\\<>&;]")
    message(FATAL_ERROR "${setting} may not hold blanks or any of \" \\ < > & ; [ ]: '${${setting}}'")
  endif()
endforeach()
foreach(setting IN ITEMS VOLTARIA_HOMEPAGE VOLTARIA_AUTHORS_PAGE)
  if(${setting} AND NOT ${setting} MATCHES "^https?://[^/]")
    message(FATAL_ERROR "${setting} is a web address, https://...: '${${setting}}'")
  endif()
endforeach()
if(VOLTARIA_AUTHORS_MAIL AND NOT VOLTARIA_AUTHORS_MAIL MATCHES "^[^@:]+@[^@]+$")
  message(FATAL_ERROR "VOLTARIA_AUTHORS_MAIL is a mail address, name@host: '${VOLTARIA_AUTHORS_MAIL}'")
endif()

# The mail link's target: the address, or nothing.
set(VOLTARIA_MAIL_LINK "")
if(VOLTARIA_AUTHORS_MAIL)
  set(VOLTARIA_MAIL_LINK "mailto:${VOLTARIA_AUTHORS_MAIL}")
endif()

# The about box's three link targets (lang/aboutsettings.h) as compile
# definitions of `target`, with `scope` PUBLIC, PRIVATE or INTERFACE.
function(voltaria_about_links target scope)
  target_compile_definitions(${target} ${scope}
    VOLTARIA_MAIL_LINK="${VOLTARIA_MAIL_LINK}"
    VOLTARIA_AUTHORS_PAGE="${VOLTARIA_AUTHORS_PAGE}"
    VOLTARIA_WEB_SITE="${VOLTARIA_HOMEPAGE}")
endfunction()
