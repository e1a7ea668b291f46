# The program for the web page: WebAssembly (wasm32) on WASI, built with Debian's clang 19
# against its wasi-libc and libc++ for wasm32; web/ makes the page of it.
#
#   cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/wasm32-wasi.cmake
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})

set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# Debian's C++ library for wasm32 is built without exceptions, whose WebAssembly instructions
# browsers take only since 2023; where the library would throw one (the program never catches
# any), the program stops.
set(CMAKE_CXX_FLAGS_INIT -fno-exceptions)

# The stack: 1 MiB, far more than the deepest call takes (the console's two 64 KiB buffers live
# in main's frame, which the default 64 KiB stack could not hold), and first in memory, so that
# overrunning it would stop the program at once instead of writing over its data.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,-z,stack-size=1048576 -Wl,--stack-first")
