# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The release notes, NEWS.md, are the one place a release is told: the software centres' entry
# (the metainfo's <releases>) and the Debian package's changelog are made from them. A release is
# a line "## VERSION (YYYY-MM-DD)", newest first, and its changes are the "- " items under it,
# continued on lines indented by two spaces; every other line is for the file's readers only.
# Reads NEWS.md into NEWS_VERSIONS, and for each version NEWS_DATE_<version> and the list
# NEWS_CHANGES_<version>, whose items keep their line breaks. Run as a script,
# cmake -P packaging/news.cmake, it prints the newest release's version and date: "3.0 2026-12-13".

set(news_file ${CMAKE_CURRENT_LIST_DIR}/../NEWS.md)
if(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${news_file})
endif()
file(READ ${news_file} news)
# CMake's lists give [, ] and ; a meaning: while the notes are read as lists of lines and of
# changes, control characters stand in for them, and news_text() puts them back.
string(ASCII 28 news_semicolon)
string(ASCII 29 news_open)
string(ASCII 30 news_close)
string(REPLACE ";" "${news_semicolon}" news "${news}")
string(REPLACE "[" "${news_open}" news "${news}")
string(REPLACE "]" "${news_close}" news "${news}")
function(news_text text out)
    string(REPLACE "${news_semicolon}" ";" text "${text}")
    string(REPLACE "${news_open}" "[" text "${text}")
    string(REPLACE "${news_close}" "]" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(REPLACE "\n" ";" news "${news}")
set(NEWS_VERSIONS)
unset(version)
foreach(line IN LISTS news)
    if(line MATCHES "^## ([^ ]+) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
        set(version ${CMAKE_MATCH_1})
        list(APPEND NEWS_VERSIONS ${version})
        set(NEWS_DATE_${version} ${CMAKE_MATCH_2})
        set(NEWS_CHANGES_${version})
    elseif(line MATCHES "^#")
        unset(version) # a heading that is not a release's ends the one before
    elseif(DEFINED version AND line MATCHES "^- (.+)")
        list(APPEND NEWS_CHANGES_${version} "${CMAKE_MATCH_1}")
    elseif(DEFINED version AND NEWS_CHANGES_${version} AND line MATCHES "^  +([^ ].*)")
        list(POP_BACK NEWS_CHANGES_${version} change)
        list(APPEND NEWS_CHANGES_${version} "${change}\n${CMAKE_MATCH_1}")
    endif()
endforeach()

foreach(version IN LISTS NEWS_VERSIONS)
    if(NOT NEWS_CHANGES_${version})
        message(FATAL_ERROR "NEWS.md tells no changes for ${version}")
    endif()
endforeach()
list(GET NEWS_VERSIONS 0 newest)
if(CMAKE_SCRIPT_MODE_FILE)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${newest} ${NEWS_DATE_${newest}}")
    return()
endif()
if(NOT newest STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "NEWS.md's newest release is ${newest}, not ${PROJECT_VERSION}: "
                        "write the notes of ${PROJECT_VERSION} at its top")
endif()

# The metainfo's <release> elements, each with its changes as a list.
function(news_metainfo_releases out)
    set(xml)
    foreach(version IN LISTS NEWS_VERSIONS)
        string(APPEND xml "    <release version=\"${version}\" date=\"${NEWS_DATE_${version}}\">\n"
                          "      <description>\n        <ul>\n")
        foreach(change IN LISTS NEWS_CHANGES_${version})
            string(REPLACE "&" "&amp;" change "${change}")
            string(REPLACE "<" "&lt;" change "${change}")
            string(REPLACE ">" "&gt;" change "${change}")
            string(REPLACE "\n" "\n            " change "${change}")
            string(APPEND xml "          <li>${change}</li>\n")
        endforeach()
        string(APPEND xml "        </ul>\n      </description>\n    </release>\n")
    endforeach()
    string(REGEX REPLACE "\n$" "" xml "${xml}")
    news_text("${xml}" xml)
    set(${out} "${xml}" PARENT_SCOPE)
endfunction()

# A Debian changelog, one entry a release, signed by the maintainer given at the start of its day.
function(news_debian_changelog package revision maintainer out)
    set(changelog)
    foreach(version IN LISTS NEWS_VERSIONS)
        if(changelog)
            string(APPEND changelog "\n")
        endif()
        string(APPEND changelog "${package} (${version}-${revision}) unstable; urgency=medium\n\n")
        foreach(change IN LISTS NEWS_CHANGES_${version})
            string(REPLACE "\n" "\n    " change "${change}")
            string(APPEND changelog "  * ${change}\n")
        endforeach()
        # The date in the form a changelog wants, its day of the week too: Sun, 13 Dec 2026 ...
        execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
                                date -u -R -d ${NEWS_DATE_${version}}
                        OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE
                        COMMAND_ERROR_IS_FATAL ANY)
        string(APPEND changelog "\n -- ${maintainer}  ${date}\n")
    endforeach()
    news_text("${changelog}" changelog)
    set(${out} "${changelog}" PARENT_SCOPE)
endfunction()
