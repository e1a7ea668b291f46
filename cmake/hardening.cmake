# The hardening that Debian builds its programs with: position-independent executables,
# relocations made read-only after start-up (RELRO, with every symbol bound at once), checked
# string and memory functions where the compiler knows the sizes (_FORTIFY_SOURCE), and stack
# protection. Only for ELF targets; the checked functions only where optimising, which they
# need, and not under the sanitizers, which check those calls themselves.

# A WebAssembly program has a memory of its own, with no addresses to randomise: it is not made
# position-independent.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "WASI")
  include(CheckPIESupported)
  check_pie_supported(OUTPUT_VARIABLE pieMessage LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()

if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-fstack-protector-strong)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
  if(NOT VORLA_SANITIZE AND NOT VORLA_FUZZ)
    add_compile_options(-U_FORTIFY_SOURCE $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  endif()
endif()
