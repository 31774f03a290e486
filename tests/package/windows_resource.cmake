# Compiles the Windows resource script with mingw's resource compiler, turns the compiled
# resource back into a script and checks that the result holds the window icon and the Italian
# version resource with the program's version.
#   RESOURCE_SCRIPT  the .rc file
#   INCLUDE_DIR      where the generated version header is
#   WORK_DIR         where the compiled resource goes
#   VERSION_NUMBERS  the project's version, four numbers joined by points
#   VERSION_TEXT     the version as the program shows it

set(windres x86_64-w64-mingw32-windres)
get_filename_component(script_dir ${RESOURCE_SCRIPT} DIRECTORY)
file(MAKE_DIRECTORY ${WORK_DIR})
set(compiled ${WORK_DIR}/discone.res)

# Without the mingw compiler, the system's C preprocessor reads the script; it includes no
# system header.
execute_process(
    COMMAND ${windres} --preprocessor=cpp --preprocessor-arg=-xc
        -I ${script_dir} -I ${INCLUDE_DIR} -O res -o ${compiled} ${RESOURCE_SCRIPT}
    WORKING_DIRECTORY ${script_dir}
    RESULT_VARIABLE status
    ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${windres} could not compile ${RESOURCE_SCRIPT}: ${status}\n${errors}")
endif()

execute_process(
    COMMAND ${windres} -J res -O rc ${compiled}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE resources
    ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${windres} could not read ${compiled} back: ${status}\n${errors}")
endif()

string(REPLACE "." ", " numbers ${VERSION_NUMBERS})
string(REPLACE "." "\\." text ${VERSION_TEXT})
set(expected
    # The window icon, with its 32 and its 16 pixel image of 16 colours: width, height and
    # colours are written as octal escapes (040 is 32, 020 is 16).
    "RT_GROUP_ICON"
    "\"\\\\040\\\\040\\\\020\\\\000\", 1, 4, [^,]+, 1"
    "\"\\\\020\\\\020\\\\020\\\\000\", 1, 4, [^,]+, 2"
    "FILEVERSION ${numbers}\n"
    "PRODUCTVERSION ${numbers}\n"
    "BLOCK \"041004B0\""
    "VALUE \"FileVersion\", \"${text}\""
    "VALUE \"ProductVersion\", \"${text}\""
    "VALUE \"CompanyName\", \"[^\"]+\""
    "VALUE \"ProductName\", \"[^\"]+\""
    "VALUE \"OriginalFilename\", \"discone\\.exe\""
    "VALUE \"LegalCopyright\", \"[^\"]+\""
    "VALUE \"Translation\", 0x410, 1200\n"
)
set(failures "")
foreach(pattern IN LISTS expected)
    if(NOT resources MATCHES "${pattern}")
        string(APPEND failures "  ${pattern}\n")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "The compiled resource lacks:\n${failures}\nIt reads:\n${resources}")
endif()
# The decompiled script names the language wherever it changes: Italian (16, 1) once means every
# resource is in Italian.
string(REGEX MATCHALL "\nLANGUAGE [^\n]*" languages "${resources}")
if(NOT languages STREQUAL "\nLANGUAGE 16, 1")
    message(FATAL_ERROR "Not every resource is in Italian:\n${resources}")
endif()
message(STATUS "${RESOURCE_SCRIPT}: version ${VERSION_NUMBERS} in Italian, with the icon")
