# Writes the man page from its template and the program's own --help text, so that the page's synopsis
# and options cannot drift from what the program says:
#   cmake -DPROGRAM=kelvaro98 -DTEMPLATE=kelvaro98.1.in -DOUTPUT=kelvaro98.1 -P man_page.cmake
#
# The --help text this reads: a "Usage:" line; then one entry per form, "  kelvaro98 ARGS", its
# description after two or more spaces on the same line or on the lines below indented further; then
# unindented lines, each "Heading: text" (a section of its own) or a paragraph.

cmake_minimum_required(VERSION 3.22)

foreach(var PROGRAM TEMPLATE OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "man_page.cmake: -D${var}= is missing")
  endif()
endforeach()

execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "man_page.cmake: ${PROGRAM} --help failed (${status})")
endif()
execute_process(COMMAND ${PROGRAM} --version OUTPUT_VARIABLE KELVARO_MAN_VERSION RESULT_VARIABLE status
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "man_page.cmake: ${PROGRAM} --version failed (${status})")
endif()

# Font marks put in before escaping and made roff after it, so that escaping cannot touch them.
string(ASCII 1 bold)
string(ASCII 2 italic)
string(ASCII 3 roman)

# Plain text as roff: backslashes and hyphens escaped (a hyphen stays an ASCII hyphen, which options
# need), a leading dot or quote taken as text rather than a request.
function(roff out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REPLACE "${bold}" "\\fB" text "${text}")
  string(REPLACE "${italic}" "\\fI" text "${text}")
  string(REPLACE "${roman}" "\\fR" text "${text}")
  if(text MATCHES "^[.']")
    set(text "\\&${text}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A usage form: the program and the options in bold, the arguments (upper-case words) in italics.
function(roff_form out form)
  string(REGEX REPLACE "^kelvaro98" "${bold}kelvaro98${roman}" form "${form}")
  string(REGEX REPLACE "(--[a-z][a-z-]*)" "${bold}\\1${roman}" form "${form}")
  string(REGEX REPLACE "([A-Z][A-Z]+)" "${italic}\\1${roman}" form "${form}")
  roff(form "${form}")
  set(${out} "${form}" PARENT_SCOPE)
endfunction()

set(synopsis "")
set(options "")
set(sections "")
set(form "")
set(description "")
set(state before)

macro(flush_entry)
  if(NOT form STREQUAL "")
    roff_form(f "${form}")
    roff(d "${description}")
    string(APPEND synopsis "${f}\n")
    string(APPEND options ".TP\n${f}\n${d}\n")
  endif()
  set(form "")
  set(description "")
endmacro()

# Line by line without turning the text into a list: it holds semicolons and brackets.
set(rest "${help}")
while(NOT rest STREQUAL "")
  string(FIND "${rest}" "\n" end)
  if(end EQUAL -1)
    set(line "${rest}")
    set(rest "")
  else()
    string(SUBSTRING "${rest}" 0 ${end} line)
    math(EXPR next "${end} + 1")
    string(SUBSTRING "${rest}" ${next} -1 rest)
  endif()
  string(REGEX REPLACE " +$" "" line "${line}")

  if(line STREQUAL "Usage:")
    set(state forms)
  elseif(state STREQUAL "forms" AND line MATCHES "^  (kelvaro98( [^ ]+)*)(  +(.*))?$")
    flush_entry()
    set(form "${CMAKE_MATCH_1}")
    set(description "${CMAKE_MATCH_4}")
  elseif(state STREQUAL "forms" AND NOT form STREQUAL "" AND line MATCHES "^   +(.*)$")
    if(description STREQUAL "")
      set(description "${CMAKE_MATCH_1}")
    else()
      string(APPEND description " ${CMAKE_MATCH_1}")
    endif()
  elseif(state STREQUAL "before")
    # Nothing comes before the usage yet; the template has the description.
  elseif(line STREQUAL "")
  elseif(line MATCHES "^([A-Z][a-z]*( [a-z]+)*): (.*)$")
    flush_entry()
    set(state after)
    string(TOUPPER "${CMAKE_MATCH_1}" heading)
    roff(text "${CMAKE_MATCH_3}")
    string(APPEND sections ".SH ${heading}\n${text}\n")
  elseif(line MATCHES "^[^ ]")
    flush_entry()
    set(state after)
    roff(text "${line}")
    string(APPEND sections ".PP\n${text}\n")
  else()
    message(FATAL_ERROR "man_page.cmake: cannot place this --help line in the man page:\n${line}")
  endif()
endwhile()
flush_entry()

if(synopsis STREQUAL "")
  message(FATAL_ERROR "man_page.cmake: no \"  kelvaro98 ...\" forms after \"Usage:\" in --help")
endif()
set(KELVARO_MAN_SYNOPSIS ".nf\n${synopsis}.fi")
string(STRIP "${options}" KELVARO_MAN_OPTIONS)
string(STRIP "${sections}" KELVARO_MAN_SECTIONS)
roff(KELVARO_MAN_VERSION "${KELVARO_MAN_VERSION}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
