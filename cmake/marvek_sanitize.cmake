# MARVEK_SANITIZE=ON builds everything with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer; any finding stops the process with a report. Build it with clang
# (the "sanitize" preset does): GCC 12's UBSan miscompiles calls through a pointer to member
# inside loops. scripts/sanitize builds it and runs the whole suite.
option(MARVEK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(MARVEK_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(WARNING "MARVEK_SANITIZE is meant for clang (see cmake/marvek_sanitize.cmake); "
                    "GCC's UBSan reports false findings in this code")
  endif()
  set(MARVEK_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
                             -fno-omit-frame-pointer)
  add_compile_options(${MARVEK_SANITIZER_FLAGS})
  add_link_options(${MARVEK_SANITIZER_FLAGS})
endif()
