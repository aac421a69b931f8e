add_executable(make_help_pdf ${CMAKE_CURRENT_LIST_DIR}/make_help_pdf.cpp)
target_link_libraries(make_help_pdf PRIVATE Qt6::Gui)
