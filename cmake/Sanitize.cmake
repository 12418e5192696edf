# PIM_SANITIZE: build everything with AddressSanitizer and UndefinedBehaviorSanitizer (clang),
# for `make sanitize`. Any report stops the program, so a test that provokes one fails.
option(PIM_SANITIZE "Build with -fsanitize=address,undefined" OFF)

if(PIM_SANITIZE)
  set(_pim_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${_pim_sanitize_flags})
  add_link_options(${_pim_sanitize_flags})
endif()
