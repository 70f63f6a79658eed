# Turns a build's compile_commands.json into one clang -fsyntax-only command per source, same flags.
# cmake -DDATABASE=build/default/compile_commands.json -DCLANG=clang++-19 -DOUT=file -P this-file
file(READ "${DATABASE}" database)
string(JSON count LENGTH "${database}")
math(EXPR last "${count} - 1")
set(lines "")
foreach(i RANGE ${last})
    string(JSON directory GET "${database}" ${i} directory)
    string(JSON command GET "${database}" ${i} command)
    # The compiler, and the launcher before it if the build has one (ccache), become the clang.
    string(REGEX REPLACE "^([^ ]*ccache )?[^ ]+" "${CLANG}" command "${command}")
    string(REGEX REPLACE " -(MT|MF|o) [^ ]+" "" command "${command}")
    string(REPLACE " -MD" "" command "${command}")
    string(REPLACE " -c " " -fsyntax-only " command "${command}")
    # The precompiled headers are GCC's; without them each source must also stand on its own includes.
    string(REGEX REPLACE " -include [^ ]*cmake_pch\\.hxx" "" command "${command}")
    string(REPLACE " -Winvalid-pch" "" command "${command}")
    # The warnings GCC alone knows (the build turns some of them off by name) mean nothing to clang.
    string(REPLACE "${CLANG} " "${CLANG} -Wno-unknown-warning-option " command "${command}")
    string(APPEND lines "cd ${directory} && ${command}\n")
endforeach()
file(WRITE "${OUT}" "${lines}")
