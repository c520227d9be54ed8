# Every target of the project gets the same warnings; the option BEXEL_WERROR makes them errors.
add_library(bexel_warnings INTERFACE)
target_compile_options(bexel_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wimplicit-fallthrough
  $<$<BOOL:${BEXEL_WERROR}>:-Werror>
  # g++ 12 reports false -Wrestrict positives inside std::string at -O3 (GCC bug 105329).
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
