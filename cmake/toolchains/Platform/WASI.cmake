# WebAssembly programs on the WebAssembly System Interface (WASI): one .wasm file each, linked
# statically with wasi-libc, as cmake/toolchains/wasm32-wasi.cmake builds them for the web page.
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
set(CMAKE_STATIC_LIBRARY_PREFIX lib)
set(CMAKE_STATIC_LIBRARY_SUFFIX .a)
