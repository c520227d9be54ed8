# The members the preview tests and benchmarks draw (preview_members.h). Included by tests/support
# and by bench/support, whichever comes first.
if(NOT TARGET bexel_previewmembers)
  add_library(bexel_previewmembers STATIC ${PROJECT_SOURCE_DIR}/tests/support/preview_members.cpp)
  target_include_directories(bexel_previewmembers PUBLIC ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(bexel_previewmembers PUBLIC bexel_member_geometry PRIVATE bexel_warnings)
endif()
