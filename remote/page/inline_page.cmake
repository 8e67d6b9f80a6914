# Writes the phone page as one self-contained document: index.html with its
# style sheet and its scripts put inline, the scripts joined into one element
# in the order index.html names them. Run by the build as `cmake -P` with
# PAGE_DIR (the page's sources) and OUT (the file to write).

file(READ "${PAGE_DIR}/index.html" html)

string(REGEX MATCHALL "<link rel=\"stylesheet\" href=\"[^\"]+\">" links "${html}")
foreach(link IN LISTS links)
    string(REGEX REPLACE ".*href=\"([^\"]+)\".*" "\\1" name "${link}")
    file(READ "${PAGE_DIR}/${name}" css)
    string(REPLACE "${link}" "<style>\n${css}</style>" html "${html}")
endforeach()

string(REGEX MATCHALL "<script src=\"[^\"]+\"></script>\n" tags "${html}")
set(scripts "")
set(first TRUE)
foreach(tag IN LISTS tags)
    string(REGEX REPLACE ".*src=\"([^\"]+)\".*" "\\1" name "${tag}")
    file(READ "${PAGE_DIR}/${name}" js)
    # The first tag becomes the one script element; the others go.
    if(first)
        string(REPLACE "${tag}" "@PAGE_SCRIPT@" html "${html}")
        set(first FALSE)
    else()
        string(REPLACE "${tag}" "" html "${html}")
        string(APPEND scripts "\n")
    endif()
    string(APPEND scripts "${js}")
endforeach()
string(REPLACE "@PAGE_SCRIPT@" "<script>\n${scripts}</script>\n" html "${html}")

file(WRITE "${OUT}" "${html}")
