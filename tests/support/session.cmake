# The host session that tests, fixtures and benchmarks start from (host_session.h) and the
# temporary drive root under it. Included by tests/support and by bench/support, whichever
# comes first.
if(NOT TARGET bexel_testsession)
  add_library(bexel_testsession STATIC
    ${PROJECT_SOURCE_DIR}/tests/support/host_session.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/temp_root.cpp)
  target_include_directories(bexel_testsession PUBLIC ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(bexel_testsession PUBLIC bexel_host_embedded bexel_session bexel_common
                        PRIVATE bexel_warnings)
endif()
