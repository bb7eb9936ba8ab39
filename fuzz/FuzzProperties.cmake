# The fuzzers' property checks as a library of their own: linked by the libFuzzer targets
# (fuzz/) and by the test that replays saved inputs with the ordinary compiler
# (tests/regression/).
if(NOT TARGET deved_fuzz_properties)
    add_library(deved_fuzz_properties STATIC
        ${CMAKE_CURRENT_LIST_DIR}/Properties.h
        ${CMAKE_CURRENT_LIST_DIR}/Properties.cpp
        ${CMAKE_CURRENT_LIST_DIR}/TokenRuleProperties.cpp
        ${CMAKE_CURRENT_LIST_DIR}/IniDocumentProperties.cpp)
    target_include_directories(deved_fuzz_properties PUBLIC ${CMAKE_CURRENT_LIST_DIR})
    target_link_libraries(deved_fuzz_properties PUBLIC deved_model deved_store Qt6::Core)
endif()
