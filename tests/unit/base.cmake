# The component model, lists, streams and stored descriptions.
add_executable(base_tests
  ${CMAKE_CURRENT_LIST_DIR}/base/ClassRegistryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/base/ComponentTreeErrorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/base/ComponentTreeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/base/ProgramNameTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/base/ShownNameTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/base/TComponentTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/base/TListTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/base/TPersistentTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/base/TestComponents.cpp
)
target_link_libraries(base_tests PRIVATE zelvano_base GTest::gtest_main)
gtest_discover_tests(base_tests)
